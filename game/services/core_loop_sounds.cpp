/*
 * Turns gameplay events into sound requests with a chosen pitch and volume. Callers report what
 * happened, and each method picks a sound and passes it to Play, the one way to the sound manager.
 * Block destruction is the exception: it arrives by a subscription held while the component is
 * enabled. Reward arrivals keep state between calls, to limit their rate and raise their pitch.
 */
#include "game/services/core_loop_sounds.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "game/blocks/cube_spawner.h"
#include "game/foundation/data_manager.h"
#include "game/progression/items_data.h"
#include "game/progression/weapon_data.h"
#include "game/rewards/resources_manager.h"
#include "game/services/sound_manager.h"

namespace {

// Voxels a hit must break to be heard at full volume.
constexpr float kLoudBreak = 150.f;
// With kLoudBreak at 150, any hit that breaks 60 voxels or fewer plays at this floor; 75 voxels
// give 0.5.
constexpr float kQuietestBreak = 0.4f;
constexpr float kPiecePitch = 0.7f;  // a deeper crumble
constexpr float kRewardPitchStep = 0.04f;
constexpr int kRewardPitchSteps = 6;
constexpr float kTickPitchStep = 0.06f;

double Now() {
    return engine::Engine::Current().time().time;
}

}  // namespace

CoreLoopSounds* CoreLoopSounds::Current() {
    return IsInstanceNull() ? nullptr : Instance();
}

void CoreLoopSounds::OnEnable() {
    subscriptions_.Add(CubeSpawner::OnBlockDestroyed, [this] { BlockDestroyed(); });
}

void CoreLoopSounds::OnDisable() {
    subscriptions_.Reset();
}

// Returns false without touching the sound manager when no engine is running.
bool CoreLoopSounds::Play(eSounds sound, float pitch, float volumeScale) {
    if (!engine::Engine::HasCurrent()) return false;
    return SoundManager::Instance()->PlaySoundFX(sound, pitch, volumeScale);
}

float CoreLoopSounds::Around(float spread) {
    return 1.f + random_.Range(-spread, spread);
}

void CoreLoopSounds::Throw() {
    const WeaponData* weapons = DataManager::GetWeaponData();
    const WeaponTypes* weapon = weapons ? weapons->GetSelectedWeapon() : nullptr;
    const eSounds sound = weapon ? weapon->SoundFX : eSounds::Shoot;
    Play(sound, Around(kThrowPitchSpread), 1.f);
}

void CoreLoopSounds::Hit(const ItemsTypes* block) {
    const eSounds sound = block ? block->SoundFX : eSounds::Collectible2;
    Play(sound, Around(kHitPitchSpread), 1.f);
}

void CoreLoopSounds::VoxelsBroken(int removed) {
    if (removed <= 0) return;
    const float loudness =
        std::clamp(static_cast<float>(removed) / kLoudBreak, kQuietestBreak, 1.f);
    Play(eSounds::Destructable, Around(kHitPitchSpread), loudness);
}

// The spread scales the lowered pitch, giving about 0.66 to 0.74.
void CoreLoopSounds::PieceBrokeAway() {
    Play(eSounds::Destructable, kPiecePitch * Around(kHitPitchSpread), 1.f);
}

void CoreLoopSounds::BlockDestroyed() {
    Play(eSounds::Unlock, 1.f, 1.f);
}

// An arrival at 10.0 s sounds and sets nextRewardAt_ to 10.2. Arrivals before 10.2 are dropped,
// one at 10.3 continues the run, and one at 10.4 or later starts it again at the base pitch.
void CoreLoopSounds::RewardArrived(ResourceType type) {
    const double now = Now();
    if (now < nextRewardAt_) return;
    // A pause longer than the gap starts the rising run again.
    rewardRun_ = now < nextRewardAt_ + kRewardGap ? rewardRun_ + 1 : 0;
    nextRewardAt_ = now + kRewardGap;
    const eSounds sound = ResourcesManager::GetSoundFx(type);
    // The remainder wraps the run: pitches climb from 1.00 to 1.20 over six sounds, then return to
    // 1.00.
    const float pitch = 1.f + kRewardPitchStep * static_cast<float>(rewardRun_ % kRewardPitchSteps);
    Play(sound, pitch, 1.f);
}

void CoreLoopSounds::LevelUp() {
    Play(eSounds::UnlockZone, 1.f, 1.f);
}

void CoreLoopSounds::ChallengeClock(float before, float after) {
    for (int second = kCountdownSeconds; second >= 1; --second) {
        const float s = static_cast<float>(second);
        // Strict on one side only, so a clock that lands exactly on 3 ticks once: 3.1 to 3.0
        // ticks, 3.0 to 2.9 does not. A long frame from 3.2 to 1.9 ticks for both 3 and 2.
        if (!(before > s && after <= s)) continue;
        const float pitch = 1.f + kTickPitchStep * static_cast<float>(kCountdownSeconds - second);
        Play(eSounds::MenuClick, pitch, 1.f);
    }
}

void CoreLoopSounds::ChallengeWon() {
    Play(eSounds::WinSound, 1.f, 1.f);
}

void CoreLoopSounds::ChallengeFailed() {
    Play(eSounds::LoseSound, 1.f, 1.f);
}
