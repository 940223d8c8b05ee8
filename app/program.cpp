/*
 * Takes the parsed options through start-up and then into the headless or the window loop. Run
 * first settles the folders and checks the assets, then opens the store, and only after that
 * resets data, starts the random numbers and switches the bot on. A failed check ends the run with
 * status 2, and an exception that reaches Run is logged and gives 1. The headless loop advances
 * the game by a fixed step until its frame budget is spent or a quit is requested.
 */
#include "app/program.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <random>

#include "app/autoplay_end.h"
#include "app/data_dir_check.h"
#include "app/frame_budget.h"
#include "app/frame_time_stats.h"
#include "app/report_folder.h"
#include "app/stop_signals.h"
#include "app/store_session.h"
#include "app/window_run.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/io/paths.h"
#include "engine/math/random.h"
#include "game/autoplay/autoplay_settings.h"
#include "game/foundation/data_manager.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/message_scene.h"
#include "game/scenes/scenes.h"

namespace app {

namespace {

constexpr float kHeadlessStep = 1.f / 60.f;

// The bot's setting lasts as long as the run.
struct AutoplaySession {
    explicit AutoplaySession(const Options& o) {
        autoplay::Settings() = {o.autoplay, o.report, o.spendLog};
    }
    // Being a destructor, this also clears the settings when an exception ends the run.
    ~AutoplaySession() { autoplay::Settings() = {}; }
};

void StartRandomNumbers(const Options& options) {
    // Tests whether a seed was given, not its value, so --seed 0 is honoured. The start is logged
    // so that a run with a drawn seed can be repeated as well.
    const std::uint32_t start = options.seed ? *options.seed : std::random_device{}();
    engine::Random::InitState(start);
    engine::Log::Info("random numbers start from {} (--seed {} repeats this run)", start, start);
}

int RunHeadless(const Options& options) {
    engine::Engine eng;
    // No window decides the screen, so the portrait phone it is laid out for stands in.
    engine::Screen::SetSize(options.width, options.height);
    LoadFirstScene(eng, options);
    // For example, --seconds 1.5 allows 90 frames of a sixtieth of a second. A budget of -1 leaves
    // the loop to run until a quit is requested.
    const long budget = FrameBudget(options, kHeadlessStep);
    FrameTimeStats stats;
    for (long i = 0; (budget < 0 || i < budget) && !eng.quitRequested(); ++i) {
        const auto start = std::chrono::steady_clock::now();
        eng.Frame(kHeadlessStep);
        if (options.stats)
            stats.Add(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        StopOnSignal(eng);
    }
    if (options.stats) std::printf("%s\n", stats.Report("update, headless").c_str());
    EndAutoplay(options);
    return 0;
}

// The line goes to the terminal; a window shows it too, as a player may have none.
int Refuse(const Options& options, const StartRefusal& refusal) {
    std::fprintf(stderr, "%s\n", refusal.line.c_str());
    if (!options.headless) {
        scenes::SetStartMessage(refusal.message);
        // The window's own status is ignored, as a refused start exits with 2 either way.
        RunWindow(options);
        scenes::SetStartMessage(std::nullopt);
    }
    return 2;
}

}  // namespace

int Run(const Options& options) {
    InstallStopSignals();
    try {
        if (options.dataDirGiven || !options.dataDir.empty()) {
            if (auto problem = CheckGivenDataDir(options.dataDir)) {
                std::fprintf(stderr, "%s\n", problem->c_str());
                return 2;
            }
            // Must come before the log file and the store are opened below, as both ask Paths
            // where to go.
            engine::Paths::SetDataDir(options.dataDir);
        }
        engine::Log::SetFile(engine::Paths::LogFile().string());
        if (auto problem = scenes::CheckDataAssets()) {
            std::fprintf(stderr, "cleave: %s\n", problem->c_str());
            return 2;
        }
        if (!options.report.empty()) {
            if (auto problem = CheckReportFolder(options.report)) {
                std::fprintf(stderr, "cleave: %s\n", problem->c_str());
                return 2;
            }
        }
        scenes::SetGameSceneOptions({.tapRemover = options.tapRemover});
        // Declared before the bot so that it is destroyed after it, once the loop has returned.
        StoreSession store;
        if (auto refusal = store.Open(engine::Paths::DataDir())) return Refuse(options, *refusal);
        // Reached only when the store has opened, so a refused start erases nothing.
        if (options.resetData) DataManager::ResetData();
        StartRandomNumbers(options);
        AutoplaySession bot(options);
        return options.headless ? RunHeadless(options) : RunWindow(options);
    } catch (const std::exception& e) {
        engine::Log::Error("cleave stopped: {}", e.what());
        return 1;
    }
}

}  // namespace app
