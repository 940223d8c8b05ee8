/*
 * Sends a real signal to the test process while app::Run is playing in it and checks that the run
 * returns normally. The parameter is the signal number, so the same test covers SIGINT and
 * SIGTERM.
 */
#include "app/stop_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "app/program.h"
#include "engine/core/log.h"
#include "engine/io/paths.h"
#include "tests/support/scratch_dir.h"

namespace {

class StopSignalsTest : public ::testing::TestWithParam<int> {
protected:
    StopSignalsTest() {
        engine::Log::SetEcho(false);
        engine::Paths::SetAssetRoot(CLEAVE_SOURCE_DIR "/assets");
    }
    ~StopSignalsTest() override {
        engine::Paths::ResetAssetRoot();
        engine::Paths::ResetDataDir();
        engine::Log::SetFile("");
        engine::Log::SetEcho(true);
        // Signal handling belongs to the whole process, so the default action is restored for the
        // tests that follow.
        std::signal(GetParam(), SIG_DFL);
    }
    engine::testing::ScratchDir dir;
};

// A run without an end stops on the signal like a closed window: status 0, the store saved.
TEST_P(StopSignalsTest, EndlessHeadlessRunEndsCleanly) {
    app::Options o;
    o.headless = true;
    o.dataDir = (dir.Path() / "data").string();
    engine::LogCapture log;
    std::thread sender([signal = GetParam()] {
        // The wait gives the run time to start. The signal goes to the process as a whole, not to
        // this thread.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        kill(getpid(), signal);
    });
    const int status = app::Run(o);
    sender.join();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(log.CountContaining("stopping on signal " + std::to_string(GetParam())), 1);
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "data" / "prefs.sqlite"));

    // The next run starts afresh: the old signal is forgotten.
    o.frames = 3;
    EXPECT_EQ(app::Run(o), 0);
    // The log capture spans both runs, so a count still at 1 means the second run added no such
    // line.
    EXPECT_EQ(log.CountContaining("stopping on signal"), 1);
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalsTest, ::testing::Values(SIGINT, SIGTERM));

}  // namespace
