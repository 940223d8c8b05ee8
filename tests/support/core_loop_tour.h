#pragma once
// Takes the game scene through every event of the core loop, one after another, and notes
// the frame and the moment of each as the game shows it (from its events and its state, never
// from its sounds): a piece breaking away, a throw and its hit, the block destroyed, its reward
// icons arriving, a level-up, the last seconds of a lost challenge, and a won one.
//
// The caller steps the frames: a test with the recorder steps as fast as it likes, a test that
// listens steps with the sound output, so that the moments read off `clock` say where in the
// output each event happened.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "game/blocks/cube_spawner.h"
#include "game/blocks/destructible_cube.h"
#include "game/challenges/timer_challenge.h"
#include "game/persistence/storage_manager.h"
#include "game/player/animation_call_back.h"
#include "game/player/player.h"
#include "game/rewards/resources_manager.h"
#include "game/ui/selection/player_profile.h"

namespace engine::testing {

struct LoopEvent {
    std::string what;  // "throw", "hit", "piece", "block", "reward", "level", "tick", "lost", "won"
    std::uint64_t frame = 0;
    double at = 0;  // the clock when it happened (at the latest: when its frame began)
};

class CoreLoopTour {
public:
    static constexpr int kFramesPerSecond = 60;

    CoreLoopTour(Engine& engine, std::function<void()> step, std::function<double()> clock)
        : engine_(engine), step_(std::move(step)), clock_(std::move(clock)) {}

    const std::vector<LoopEvent>& events() const { return events_; }
    int Count(const std::string& what) const {
        int n = 0;
        for (const LoopEvent& e : events_) n += e.what == what;
        return n;
    }

    // Every event once, with a quiet second between them. Fails the test where the game does
    // not do what is asked of it.
    void Run() {
        Subscribe();
        const std::function<void()> parts[] = {
            [&] { ASSERT_TRUE(StepUntil(5, [] { return Tappable() != nullptr; })) << "no block"; },
            [&] { BreakAPieceAway(); },
            [&] { Throw(); },
            [&] { DestroyTheBlockForALevelUp(); },
            [&] { LoseAChallenge(); },
            [&] { WinAChallenge(); },
        };
        for (const auto& part : parts) {
            part();
            if (::testing::Test::HasFatalFailure()) break;
            Quiet(1.0);
        }
        Unsubscribe();
    }

private:
    void Note(const std::string& what, double at) {
        events_.push_back({what, engine_.time().frameCount, at});
    }
    void Step() {
        frameStart_ = clock_();
        step_();
    }
    template <class Done>
    bool StepUntil(double seconds, Done&& done) {
        for (int i = 0; i < seconds * kFramesPerSecond; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    void Quiet(double seconds) {
        for (int i = 0; i < seconds * kFramesPerSecond; ++i) Step();
    }

    void Subscribe() {
        if (AnimationCallBack* callBack = Player::Instance()->_PlayerAnim.AnimCallBack())
            attack_ = callBack->OnExecuteAttack.Subscribe([this] { Note("throw", clock_()); });
        destroyed_ = CubeSpawner::OnBlockDestroyed.Subscribe([this] { Note("block", clock_()); });
        balance_ = ResourcesManager::OnBalanceChanged.Subscribe(
            [this](ResourceType, ResourcesManager::BalanceChange how, float) {
                if (how == ResourcesManager::BalanceChange::Added) Note("reward", clock_());
            });
        challenge_ = TimerChallenge::OnChallegedStateChanged.Subscribe([this](bool running) {
            if (running || !inChallenge_) return;
            inChallenge_ = false;
            const bool won = TimerChallenge::Instance()->BlockChallengeData() > winsBefore_;
            Note(won ? "won" : "lost", clock_());
        });
    }
    void Unsubscribe() {
        if (AnimationCallBack* callBack = Player::Instance()->_PlayerAnim.AnimCallBack())
            callBack->OnExecuteAttack.Unsubscribe(attack_);
        CubeSpawner::OnBlockDestroyed.Unsubscribe(destroyed_);
        ResourcesManager::OnBalanceChanged.Unsubscribe(balance_);
        TimerChallenge::OnChallegedStateChanged.Unsubscribe(challenge_);
    }

    // The block in place, once it is built (its voxels show).
    static DestructibleCube* Tappable() {
        CubeSpawner* spawner = CubeSpawner::Instance();
        DestructibleCube* block = spawner->CurrentBlock();
        if (spawner->clearing() || !block || !block->GetVoxels()) return nullptr;
        bool shown = false, any = false;
        block->GetVoxels()->ForEachVoxel([&](int, GameObject* v) {
            if (any) return;
            any = true;
            shown = v->activeSelf();
        });
        return shown ? block : nullptr;
    }
    // Voxels left in every part of the block.
    static int Remaining() {
        int left = 0;
        for (DestructibleCube* part : FindObjectsOfType<DestructibleCube>())
            left += part->GetVoxels() ? part->GetVoxels()->count() : 0;
        return left;
    }

    // A tap on the face of the block, as a player's: the character throws, the axe hits.
    void Throw() {
        DestructibleCube* block = Tappable();
        ASSERT_NE(block, nullptr);
        const VoxelGrid& grid = *block->GetVoxels();
        const int n = grid.resolution();
        const GameObject* aim = grid.At(n / 2, n / 3, 0);
        ASSERT_NE(aim, nullptr);
        const glm::vec3 s = Camera::main()->WorldToScreenPoint(aim->transform().position());
        Input::PushTap({s.x, s.y});
        const int before = Remaining();
        ASSERT_TRUE(StepUntil(2, [&] { return Count("throw") > 0; })) << "no throw";
        ASSERT_TRUE(StepUntil(3, [&] { return Remaining() < before; })) << "the axe never hit";
        Note("hit", frameStart_);
    }

    // A layer near the top is cut away quietly but for one voxel, whose removal splits the top
    // off the block.
    void BreakAPieceAway() {
        DestructibleCube* block = Tappable();
        ASSERT_NE(block, nullptr);
        const int n = block->GetVoxels()->resolution();
        const int layer = n - 4;
        Prefs::SetInt(StorageManager::kSoundOn, 0);
        block->enableGroupSeparation = false;
        for (int x = 0; x < n; ++x)
            for (int z = 0; z < n; ++z)
                if (x + z > 0) Remove(*block, x, layer, z);
        block->enableGroupSeparation = true;
        Quiet(0.5);
        Prefs::SetInt(StorageManager::kSoundOn, soundOn_ ? 1 : 0);
        const size_t parts = FindObjectsOfType<DestructibleCube>().size();
        Note("piece", clock_());
        Remove(*block, 0, layer, 0);
        ASSERT_GT(FindObjectsOfType<DestructibleCube>().size(), parts) << "nothing broke away";
    }
    static void Remove(DestructibleCube& block, int x, int y, int z) {
        if (GameObject* v = block.GetVoxels()->At(x, y, z))
            block.DestroyVoxelsAt(v->transform().position(), 0.01f);
    }

    // Every part cleared at once, with the XP bar one short of full: the block pays, its icons
    // arrive, and the XP icon fills the bar.
    void DestroyTheBlockForALevelUp() {
        PlayerProfile* profile = FindObjectOfType<PlayerProfile>();
        ASSERT_NE(profile, nullptr);
        ASSERT_TRUE(profile->_Slider);
        const float nearlyFull = profile->_Slider->maxValue() - 1.f;
        profile->_Slider->SetValue(nearlyFull);
        StorageManager::Instance()->SetXpSliderValue(nearlyFull);
        const int level = StorageManager::Instance()->PlayerLvl();
        ClearTheBlock();
        ASSERT_EQ(Count("block"), 1);
        ASSERT_TRUE(StepUntil(4, [&] { return StorageManager::Instance()->PlayerLvl() > level; }))
            << "no level-up";
        Note("level", frameStart_);
        ASSERT_TRUE(StepUntil(3, [&] { return Count("reward") >= 11; })) << "icons missing";
    }
    void ClearTheBlock() {
        for (DestructibleCube* part : FindObjectsOfType<DestructibleCube>())
            if (part->GetVoxels()) part->DestroyVoxelsAt(part->transform().position(), 5.f);
    }

    // A short challenge left to run out: the clock ticks through its last seconds.
    void LoseAChallenge() {
        TimerChallenge* challenge = TimerChallenge::Instance();
        challenge->maxTimer = 6.f;
        StartChallenge();
        float before = challenge->currentTimer;
        ASSERT_TRUE(StepUntil(8, [&] {
            const float now = challenge->currentTimer;
            for (int s = 5; s >= 1; --s)
                if (before > static_cast<float>(s) && now <= static_cast<float>(s))
                    Note("tick", frameStart_);
            before = now;
            return Count("lost") > 0;
        })) << "the challenge never ended";
    }

    // A challenge of one block, won by destroying it.
    void WinAChallenge() {
        TimerChallenge* challenge = TimerChallenge::Instance();
        challenge->_baseTargetValue = 1;
        challenge->maxTimer = 30.f;
        ASSERT_TRUE(StepUntil(5, [&] { return Tappable() != nullptr; })) << "no block is built";
        Quiet(0.5);
        StartChallenge();
        ClearTheBlock();
        ASSERT_TRUE(StepUntil(1, [&] { return Count("won") > 0; })) << "the challenge was not won";
    }
    void StartChallenge() {
        winsBefore_ = TimerChallenge::Instance()->BlockChallengeData();
        inChallenge_ = true;
        TimerChallenge::Instance()->TimerChallengeClicked();
    }

    Engine& engine_;
    std::function<void()> step_;
    std::function<double()> clock_;
    std::vector<LoopEvent> events_;
    double frameStart_ = 0;
    bool soundOn_ = StorageManager::Instance()->SoundOn();
    bool inChallenge_ = false;
    int winsBefore_ = 0;
    EventToken attack_, destroyed_, balance_, challenge_;
};

}  // namespace engine::testing
