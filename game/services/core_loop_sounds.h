#pragma once
// The sounds of the core loop, each started in the frame its event happens: the throw, every
// hit, the voxels a hit breaks, a piece breaking away, the block destroyed, reward icons
// arriving, a level-up, the last seconds of a challenge, and its win or loss. They all play
// through the sound manager, so the sound switch silences them.
#include "engine/core/event.h"
#include "engine/math/random.h"
#include "game/foundation/singleton.h"
#include "game/progression/resource_type.h"
#include "game/services/e_sounds.h"

struct ItemsTypes;

class CoreLoopSounds : public Singleton<CoreLoopSounds> {
public:
    static constexpr float kHitPitchSpread = 0.06f;  // every hit a little higher or lower
    static constexpr float kThrowPitchSpread = 0.03f;
    // A reward bursts into a dozen icons; their arrivals sound at most five times a second,
    // each a little higher than the one before.
    static constexpr double kRewardGap = 0.2;
    static constexpr int kCountdownSeconds = 5;  // a challenge ticks through its last seconds

    // The one in the scene, or null; never makes one, so the hot paths can ask.
    static CoreLoopSounds* Current();

    void Throw();                       // the selected weapon's sound
    void Hit(const ItemsTypes* block);  // the block type's sound
    void VoxelsBroken(int removed);     // louder for more
    void PieceBrokeAway();
    void BlockDestroyed();
    void RewardArrived(ResourceType type);  // the resource's sound
    void LevelUp();
    // The challenge clock went from `before` to `after` seconds left: a tick for each of the
    // last whole seconds it passed, each higher than the one before.
    void ChallengeClock(float before, float after);
    void ChallengeWon();
    void ChallengeFailed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Play(eSounds sound, float pitch, float volumeScale);
    float Around(float spread);

    // Its own stream: the pitches leave the game's random numbers as they would be.
    engine::RandomStream random_{0x50D5u};
    engine::Subscriptions subscriptions_;
    double nextRewardAt_ = 0;
    int rewardRun_ = 0;
};
