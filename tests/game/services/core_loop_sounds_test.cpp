/*
 * Checks which clip each event of the core loop starts, how loud and how high, and in which frame.
 * An audio backend that only records stands in for the speakers, and the tests read its list of
 * plays. The first fixture calls the sound component directly on a small scene. The second loads
 * the whole game and lets a scripted tour play it, then matches the tour's events with the
 * recorded plays by frame number. Both need the recorder in place, and clear it where earlier
 * plays would disturb a count.
 */
#include "game/services/core_loop_sounds.h"

#include <map>
#include <set>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/screen.h"
#include "engine/prefs/prefs.h"
#include "game/blocks/cube_spawner.h"
#include "game/persistence/storage_manager.h"
#include "game/scenes/scenes.h"
#include "game/services/sound_manager.h"
#include "tests/game/ui/shipped_data.h"
#include "tests/support/core_loop_tour.h"

namespace {

// The shipped sound table and definitions, and the sounds as the recorder heard them.
class CoreLoopSoundsTest : public ShippedDataFixture {
protected:
    CoreLoopSoundsTest() {
        // Passing null selects the recording backend, which the cast in Recorder() relies on.
        engine.Service<engine::AudioSystem>().SetBackend(nullptr);  // the recorder
        engine::GameObject* go = engine::GameObject::Create("sounds");
        go->AddComponent<SoundManager>();
        sounds = go->AddComponent<CoreLoopSounds>();
        // Drops whatever was played while the components were set up, so each test starts from an
        // empty list.
        Recorder().Clear();
    }
    // The cast is to a reference, so another kind of backend throws std::bad_cast here and does
    // not yield a null pointer.
    engine::NullAudioBackend& Recorder() {
        return dynamic_cast<engine::NullAudioBackend&>(
            engine.Service<engine::AudioSystem>().backend());
    }
    // The clip names played so far, in order.
    std::vector<std::string> Heard() {
        std::vector<std::string> names;
        for (const engine::PlayRecord& p : Recorder().plays()) names.push_back(p.clip->name());
        return names;
    }
    using Names = std::vector<std::string>;
    CoreLoopSounds* sounds;
};

TEST_F(CoreLoopSoundsTest, EachEventPlaysItsOwnSound) {
    struct Case {
        const char* event;
        std::function<void()> happen;
        Names heard;
    };
    // An empty list of names means silence: breaking zero voxels must not start a clip, while
    // breaking 40 starts one and not 40.
    const Case cases[] = {
        {"throw", [&] { sounds->Throw(); }, {"shoot"}},  // the Basic weapon's
        {"hit on dirt", [&] { sounds->Hit(items.GetItem(ItemType::Dirt)); }, {"left_hit"}},
        {"hit on gold", [&] { sounds->Hit(items.GetItem(ItemType::Gold)); }, {"collectible3"}},
        {"voxels", [&] { sounds->VoxelsBroken(40); }, {"destructable"}},
        {"no voxels", [&] { sounds->VoxelsBroken(0); }, {}},
        {"piece", [&] { sounds->PieceBrokeAway(); }, {"destructable"}},
        {"block", [&] { CubeSpawner::OnBlockDestroyed.Raise(); }, {"unlock"}},
        {"coin", [&] { sounds->RewardArrived(ResourceType::Bill); }, {"collectible2"}},
        {"level", [&] { sounds->LevelUp(); }, {"unlock_zone"}},
        {"won", [&] { sounds->ChallengeWon(); }, {"win_sound"}},
        {"failed", [&] { sounds->ChallengeFailed(); }, {"lose_sound"}},
    };
    for (const Case& c : cases) {
        Recorder().Clear();
        // 20 frames are a third of a second, longer than the 0.2 s gap.
        Frames(20);  // clear of the gap between reward sounds
        c.happen();
        EXPECT_EQ(Heard(), c.heard) << c.event;
        for (const engine::PlayRecord& p : Recorder().plays())
            EXPECT_EQ(p.frame, engine.time().frameCount) << c.event << ": in the frame it happens";
    }
}

TEST_F(CoreLoopSoundsTest, WithSoundOffNothingPlays) {
    // The setting is changed after the component was made, so it must be read when a sound is due
    // and not just once at the start.
    engine::Prefs::SetInt(StorageManager::kSoundOn, 0);
    sounds->Throw();
    sounds->Hit(items.GetItem(ItemType::Dirt));
    sounds->VoxelsBroken(100);
    sounds->PieceBrokeAway();
    CubeSpawner::OnBlockDestroyed.Raise();
    sounds->RewardArrived(ResourceType::XP);
    sounds->LevelUp();
    // Runs past 5, 4, 3, 2 and 1, which would be five ticks with the sound on.
    sounds->ChallengeClock(5.5f, 0.5f);
    sounds->ChallengeWon();
    sounds->ChallengeFailed();
    EXPECT_EQ(Recorder().totalPlays(), 0u);
}

TEST_F(CoreLoopSoundsTest, HitsVaryTheirPitchALittle) {
    std::set<float> pitches;
    for (int i = 0; i < 40; ++i) sounds->Hit(items.GetItem(ItemType::Stone));
    for (const engine::PlayRecord& p : Recorder().plays()) {
        EXPECT_GE(p.pitch, 1.f - CoreLoopSounds::kHitPitchSpread);
        EXPECT_LE(p.pitch, 1.f + CoreLoopSounds::kHitPitchSpread);
        pitches.insert(p.pitch);
    }
    // The bounds alone would accept a constant pitch; more than 30 different values in 40 hits
    // show that it really varies.
    EXPECT_GT(pitches.size(), 30u);
}

TEST_F(CoreLoopSoundsTest, MoreBrokenVoxelsSoundLouderAndAPieceSoundsDeeper) {
    sounds->VoxelsBroken(3);
    sounds->VoxelsBroken(400);
    sounds->PieceBrokeAway();
    const auto& plays = Recorder().plays();
    ASSERT_EQ(plays.size(), 3u);
    // 3 voxels against 400: the volume grows with the number broken in one call.
    EXPECT_LT(plays[0].volume, plays[1].volume);
    EXPECT_GT(plays[0].volume, 0.f) << "a single voxel is still heard";
    // Below the lowest pitch a varied hit can have, so a piece breaking away cannot be mistaken
    // for a hit.
    EXPECT_LT(plays[2].pitch, 1.f - CoreLoopSounds::kHitPitchSpread);
}

TEST_F(CoreLoopSoundsTest, ABurstOfRewardIconsSoundsAtMostFiveTimesASecondRisingAsItGoes) {
    // Twelve icons arriving over 0.6 s, one every 0.05 s.
    for (int i = 0; i < 12; ++i) {
        // The last arrival is of another type, yet it shares the gap and the rising pitch with the
        // rest of the burst.
        sounds->RewardArrived(i == 11 ? ResourceType::XP : ResourceType::Bill);
        Frames(3);
    }
    const auto& plays = Recorder().plays();
    // Arrivals come at frames 0, 3, 6 and so on to 33. With 12 frames between sounds they fall at
    // 0, 12 and 24, which makes three; the limit of four leaves room for one more.
    ASSERT_GE(plays.size(), 3u);
    ASSERT_LE(plays.size(), 4u);
    for (size_t i = 1; i < plays.size(); ++i) {
        EXPECT_GE(plays[i].frame - plays[i - 1].frame, 12u) << "0.2 s apart at least";
        EXPECT_GT(plays[i].pitch, plays[i - 1].pitch);
    }
    // After a pause the next burst starts low again.
    Frames(60);
    Recorder().Clear();
    sounds->RewardArrived(ResourceType::Gems);
    ASSERT_EQ(Heard(), Names{"collectible3"});
    EXPECT_FLOAT_EQ(Recorder().plays()[0].pitch, 1.f);
}

// A tick belongs to each whole second from 5 down to 1 that lies below the earlier reading and not
// below the later one. From 4.3 to 1.9 these are 4, 3 and 2, so three ticks; reaching 0 gives
// none.
TEST_F(CoreLoopSoundsTest, TheChallengeClockTicksThroughItsLastFiveSeconds) {
    struct Case {
        float before, after;
        int ticks;
    };
    const Case cases[] = {
        {6.2f, 6.1f, 0}, {5.01f, 4.99f, 1}, {5.f, 4.9f, 0},  // 5 passed already
        {4.3f, 1.9f, 3}, {1.2f, 0.f, 1},    {0.9f, 0.f, 0},
        {3.5f, 4.5f, 0},  // a second added: the clock went up
    };
    for (const Case& c : cases) {
        Recorder().Clear();
        sounds->ChallengeClock(c.before, c.after);
        EXPECT_EQ(Recorder().plays().size(), static_cast<size_t>(c.ticks))
            << c.before << " to " << c.after;
    }
    // Counted down frame by frame: five ticks, each higher than the last.
    Recorder().Clear();
    // The later reading of one call is computed just as the earlier reading of the next, so the
    // steps meet exactly and no whole second is skipped or counted twice.
    for (float t = 6.f; t > 0.f; t -= 1.f / 60.f) sounds->ChallengeClock(t, t - 1.f / 60.f);
    const auto& plays = Recorder().plays();
    ASSERT_EQ(plays.size(), 5u);
    for (size_t i = 0; i < plays.size(); ++i) {
        EXPECT_EQ(plays[i].clip->name(), "menu_click");
        if (i > 0) {
            EXPECT_GT(plays[i].pitch, plays[i - 1].pitch);
        }
    }
}

TEST_F(CoreLoopSoundsTest, OnlyTheOneInTheSceneIsFoundAndNoneIsMade) {
    EXPECT_EQ(CoreLoopSounds::Current(), sounds);
    // Destruction takes effect at the end of a frame, hence the Frame() before looking again.
    engine::Destroy(&sounds->gameObject());
    Frame();
    EXPECT_EQ(CoreLoopSounds::Current(), nullptr);
    // Asking for the current one while there is none must not have created a replacement.
    EXPECT_EQ(engine::FindObjectOfType<CoreLoopSounds>(), nullptr);
}

}  // namespace

namespace {

// The whole game scene on the recorder: each event of the core loop starts its own sound in the
// very frame it happens.
class CoreLoopSoundsInTheGameTest : public GameFixture {
protected:
    // Music is turned off before the scenes load, which keeps the record to the sounds of the
    // loop.
    CoreLoopSoundsInTheGameTest() {
        engine::Prefs::SetInt(StorageManager::kMusicOn, 0);
        engine::Screen::SetSize(540, 960);
        scenes::RegisterScenes(engine);
        engine.scenes().LoadSceneImmediate(scenes::kLoaderScene);
        Frame();  // the loader hands over to the game scene
    }
    engine::NullAudioBackend& Recorder() {
        return dynamic_cast<engine::NullAudioBackend&>(
            engine.Service<engine::AudioSystem>().backend());
    }
    // The names of the clips started in `frame`, and their pitches.
    std::multiset<std::string> HeardIn(std::uint64_t frame) {
        std::multiset<std::string> names;
        for (const engine::PlayRecord& p : Recorder().plays())
            if (p.frame == frame) names.insert(p.clip->name());
        return names;
    }
    // The tour owns no clock or loop: it steps the game through the first callback and reads the
    // time through the second.
    engine::testing::CoreLoopTour Tour() {
        return engine::testing::CoreLoopTour(
            engine, [this] { Frame(); }, [this] { return engine.time().time; });
    }
};

TEST_F(CoreLoopSoundsInTheGameTest, EveryEventOfTheLoopStartsItsSoundInItsOwnFrame) {
    engine::testing::CoreLoopTour tour = Tour();
    tour.Run();
    // A fatal assertion inside Run leaves only the function it stands in, so the test has to ask
    // whether one failed before it uses the events.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(tour.Count("throw"), 1);
    EXPECT_EQ(tour.Count("tick"), 5);
    EXPECT_GE(tour.Count("reward"), 11);
    // Which clip each event starts (the Dirt block, the Basic axe, Bill and XP icons).
    const std::map<std::string, std::vector<std::string>> expected{
        {"throw", {"shoot"}},
        {"hit", {"left_hit", "destructable"}},
        {"piece", {"destructable", "destructable"}},  // the voxel, then the piece
        {"block", {"unlock"}},
        {"level", {"unlock_zone"}},
        {"tick", {"menu_click"}},
        {"lost", {"lose_sound"}},
        {"won", {"win_sound"}},
    };
    // Lies further back than the gap from any time in the game, so the first reward cannot be
    // excused as sharing an earlier sound.
    double lastRewardSound = -1;
    for (const engine::testing::LoopEvent& e : tour.events()) {
        const std::multiset<std::string> heard = HeardIn(e.frame);
        if (e.what == "reward") {
            // Arrivals close together share a sound: one started within the last 0.2 s.
            bool sounded = heard.count("collectible2") + heard.count("collectible1") > 0;
            if (sounded) lastRewardSound = e.at;
            // An unheard arrival is accepted if a reward sound began at most kRewardGap earlier;
            // the small extra absorbs rounding in the times.
            EXPECT_TRUE(sounded || e.at - lastRewardSound <= CoreLoopSounds::kRewardGap + 1e-6)
                << "a reward icon arrived unheard at " << e.at;
            continue;
        }
        // At least one, not exactly one, since another event in the same frame may start the same
        // clip. An event name absent from the table makes at() throw.
        for (const std::string& clip : expected.at(e.what))
            EXPECT_GE(heard.count(clip), 1u) << e.what << " at frame " << e.frame << ": " << clip;
    }
}

TEST_F(CoreLoopSoundsInTheGameTest, WithSoundOffTheWholeLoopIsSilent) {
    engine::Prefs::SetInt(StorageManager::kSoundOn, 0);
    // Loading the scene happened with sound still on, so anything recorded then is dropped before
    // the count.
    Recorder().Clear();
    engine::testing::CoreLoopTour tour = Tour();
    tour.Run();
    ASSERT_FALSE(HasFatalFailure());
    // Without this a tour that did nothing would pass as silent.
    EXPECT_EQ(tour.Count("won"), 1) << "the loop was played through";
    EXPECT_EQ(Recorder().totalPlays(), 0u);
}

}  // namespace
