// The core loop heard as a player would hear it: the game scene with the SDL mixer on SDL's disk
// driver, which writes what a sound device would play to a file at a real device's pace. The
// frames follow the output's clock, so the place of every event in the file is known.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/backends/sdl_mixer/mixer_audio_backend.h"
#include "engine/core/screen.h"
#include "engine/prefs/prefs.h"
#include "game/persistence/storage_manager.h"
#include "game/scenes/scenes.h"
#include "tests/support/core_loop_tour.h"
#include "tests/support/disk_audio.h"
#include "tests/support/game_fixture.h"
#include "tests/support/scratch_dir.h"

namespace {

using engine::testing::DiskAudio;

class CoreLoopSoundTest : public GameFixture {
protected:
    CoreLoopSoundTest()
        : driver_("SDL_AUDIODRIVER", "disk"),
          file_("SDL_DISKAUDIOFILE", (dir_.Path() / "out.raw").c_str()) {
        engine::Prefs::SetInt(StorageManager::kMusicOn, 0);  // the effects alone
    }
    // Opens the mixer and the game scene. The music switch stays off unless `music` is set.
    void Start() {
        auto opened = engine::MixerAudioBackend::Open();
        ASSERT_TRUE(opened) << opened.Error();
        ASSERT_EQ((*opened)->driver(), "disk");
        audio().SetBackend(std::move(*opened));
        engine::Screen::SetSize(540, 960);
        scenes::RegisterScenes(engine);
        engine.scenes().LoadSceneImmediate(scenes::kLoaderScene);
        Step();
        // Building the scene takes a while the output does not wait for; the frames keep pace
        // with it from here on.
        start_ = Clock();
        frames_ = 0;
    }
    engine::AudioSystem& audio() { return engine.Service<engine::AudioSystem>(); }
    double Clock() { return audio().outputSeconds(); }
    // One frame of 1/60 s, then as long as the output needs to catch up with the game.
    void Step() {
        Frame();
        ++frames_;
        ASSERT_TRUE(engine::testing::WaitForClock([this] { return Clock(); },
                                                  start_ + static_cast<double>(frames_) / 60.0))
            << "the disk driver stopped at " << Clock() << " s";
    }
    engine::testing::CoreLoopTour Tour() {
        return engine::testing::CoreLoopTour(
            engine, [this] { Step(); }, [this] { return Clock(); });
    }
    // Closes the device, which completes the file, and reads it.
    DiskAudio Heard() {
        audio().SetBackend(nullptr);
        return DiskAudio::Read(dir_.Path() / "out.raw");
    }

    engine::testing::ScratchDir dir_;
    engine::testing::ScopedEnv driver_, file_;
    double start_ = 0;
    long frames_ = 0;
};

TEST_F(CoreLoopSoundTest, EveryEventOfTheLoopIsHeardWithinATenthOfASecond) {
    Start();
    ASSERT_FALSE(HasFatalFailure());
    engine::testing::CoreLoopTour tour = Tour();
    tour.Run();
    ASSERT_FALSE(HasFatalFailure());
    const DiskAudio out = Heard();
    ASSERT_GE(out.seconds(), tour.events().back().at + 0.1);
    EXPECT_EQ(out.Peak(0, tour.events().front().at), 0) << "silence before the first event";
    std::map<std::string, int> kinds;
    for (const engine::testing::LoopEvent& e : tour.events()) {
        ++kinds[e.what];
        const double after = out.FirstSoundAfter(e.at, e.at + 0.1);
        EXPECT_GE(after, 0.0) << e.what << " at " << e.at << " s: nothing heard within 0.1 s";
    }
    for (const char* kind :
         {"piece", "throw", "hit", "block", "reward", "level", "tick", "lost", "won"})
        EXPECT_GT(kinds[kind], 0) << kind;
}

TEST_F(CoreLoopSoundTest, WithSoundOffTheLoopIsSilentThroughout) {
    engine::Prefs::SetInt(StorageManager::kSoundOn, 0);
    Start();
    ASSERT_FALSE(HasFatalFailure());
    engine::testing::CoreLoopTour tour = Tour();
    tour.Run();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(tour.Count("won"), 1) << "the loop was played through";
    const DiskAudio out = Heard();
    ASSERT_GE(out.seconds(), tour.events().back().at);
    EXPECT_EQ(out.Peak(0, out.seconds()), 0);
}

TEST_F(CoreLoopSoundTest, TheMusicPlaysUnderneathWhenItsSwitchIsOn) {
    engine::Prefs::SetInt(StorageManager::kMusicOn, 1);
    engine::Prefs::SetInt(StorageManager::kSoundOn, 0);  // the music's switch is its own
    Start();
    ASSERT_FALSE(HasFatalFailure());
    for (int i = 0; i < 90; ++i) Step();
    const DiskAudio out = Heard();
    ASSERT_GE(out.seconds(), start_ + 1.4);
    // Once the scene is up, no stretch of a twentieth of a second is silent.
    for (double t = start_; t < start_ + 1.4; t += 0.05) EXPECT_GT(out.Peak(t, t + 0.05), 300) << t;
}

}  // namespace
