/*
 * Plays the game in a window, from setup through the frame loop to the closing reports. Each pass
 * of the loop feeds due script actions and SDL events to the engine, then either waits while the
 * window lacks the focus or updates, draws and shows one frame. Stop signals and the frame and
 * time budgets end the loop through the engine's quit flag, so they share one way out, past the
 * last screenshot and the printed figures.
 */
#include "app/window_run.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/autoplay_end.h"
#include "app/block_build_frames.h"
#include "app/frame_time_stats.h"
#include "app/input_script.h"
#include "app/script_events.h"
#include "app/stop_signals.h"
#include "engine/audio/audio_system.h"
#include "engine/backends/sdl_gl/gl_renderer.h"
#include "engine/backends/sdl_gl/sdl_input.h"
#include "engine/backends/sdl_gl/sdl_window.h"
#include "engine/backends/sdl_mixer/mixer_audio_backend.h"
#include "engine/backends/text/font_library.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/io/png_writer.h"
#include "engine/platform/window.h"
#include "engine/ui/text_measure.h"
#include "game/player/throw_demo_scene.h"
#include "game/scenes/message_scene.h"
#include "game/scenes/render_demo_scene.h"
#include "game/scenes/scenes.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDefaultFrameRate = 60;
// A frame counts only when its number is above this, so the first one measured is the 31st.
constexpr int kBenchWarmUpFrames = 30;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Reads the pixels of the picture just rendered, so it must run after Render and before Present. A
// failure is logged and the run goes on.
bool WriteScreenshot(const engine::GlRenderer& renderer, glm::ivec2 size, const std::string& file) {
    auto written = engine::WritePng(renderer.ReadPixels(size.x, size.y), file);
    if (!written) {
        engine::Log::Error("screenshot: {}", written.Error().message);
        return false;
    }
    engine::Log::Info("screenshot {}x{} written to {}", size.x, size.y, file);
    return true;
}

// Sums over the measured frames, times in seconds; PrintBench divides them by the frame count.
struct BenchFigures {
    long frames = 0;
    double seconds = 0, update = 0, draw = 0, present = 0;
    long drawCalls = 0;
    long instances = 0;
    void Add(const engine::FrameStats& s, double frameSeconds, double updateSeconds,
             double drawSeconds, double presentSeconds) {
        ++frames;
        seconds += frameSeconds;
        update += updateSeconds;
        draw += drawSeconds;
        present += presentSeconds;
        drawCalls += s.drawCalls;
        instances += static_cast<long>(s.instances);
    }
};

void PrintBench(const BenchFigures& b, const Options& o, glm::ivec2 size,
                const engine::SdlWindow& window) {
    // A run that ends within the warm-up has no measured frames, and the averages below would
    // divide by zero.
    if (b.frames == 0 || b.seconds <= 0) {
        std::printf("render bench: too few frames to measure\n");
        return;
    }
    // The first factor is made long so that the whole product is computed in long: a block of 64
    // gives 262,144.
    const long voxels =
        o.demoBlock > 0 ? static_cast<long>(o.demoBlock) * o.demoBlock * o.demoBlock : 0;
    std::printf(
        "render bench: %dx%d on %s (%s)\n"
        "  block %d^3 = %ld voxels, %.0f mesh instances drawn per frame\n"
        "  %ld frames in %.2f s: %.1f frames per second, %.2f ms per frame\n"
        "  (game update %.2f ms, draw commands %.2f ms, swap and GL finish %.2f ms)\n"
        "  %.1f draw calls per frame\n",
        size.x, size.y, window.glDescription().c_str(), window.videoDriver().c_str(), o.demoBlock,
        voxels, static_cast<double>(b.instances) / b.frames, b.frames, b.seconds,
        b.frames / b.seconds, 1000.0 * b.seconds / b.frames, 1000.0 * b.update / b.frames,
        1000.0 * b.draw / b.frames, 1000.0 * b.present / b.frames,
        static_cast<double>(b.drawCalls) / b.frames);
    std::fflush(stdout);
}

}  // namespace

void LoadFirstScene(engine::Engine& engine, const Options& options) {
    // The order decides which scene wins: a start message comes before both demonstrations, and
    // demoBlock before demoThrow. Each branch registers its scenes before loading one.
    if (scenes::StartMessage()) {
        scenes::RegisterMessageScene(engine);
        engine.scenes().LoadSceneImmediate(scenes::kMessageScene);
        return;
    }
    if (options.demoBlock > 0) {
        scenes::RegisterRenderDemoScene(engine, options.demoBlock);
        engine.scenes().LoadSceneImmediate(scenes::kRenderDemoScene);
        return;
    }
    if (options.demoThrow) {
        player_demo::RegisterThrowDemoScene(engine);
        engine.scenes().LoadSceneImmediate(player_demo::kThrowDemoScene);
        return;
    }
    scenes::RegisterScenes(engine);
    engine.scenes().LoadSceneImmediate(scenes::kLoaderScene);
}

int RunWindow(const Options& options) {
    // Loaded before the window opens, so a script that cannot be read ends the run with status 2
    // and no window appears.
    std::optional<InputScript> script;
    if (!options.script.empty()) {
        auto loaded = InputScript::Load(options.script);
        if (!loaded) {
            std::fprintf(stderr, "cleave: %s\n", loaded.Error().c_str());
            return 2;
        }
        script = std::move(*loaded);
    }

    engine::WindowSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.fullscreen = options.fullscreen;
    // The bench measures how fast frames can be made, so waiting for the display is turned off.
    settings.vsync = !options.benchRender;
    auto opened = engine::SdlWindow::Open(settings);
    // "no window:" starts every line of this kind, so scripts and tests can tell it apart.
    if (!opened) {
        engine::Log::Error("cleave: no window: {}", opened.Error());
        return 1;
    }
    engine::SdlWindow& window = **opened;
    engine::Log::Info("window {}x{} on {}: {}, vsync {}", window.drawableSize().x,
                      window.drawableSize().y, window.videoDriver(), window.glDescription(),
                      window.vsync() ? "on" : "off");

    // Declared after the window but before the renderer and the engine, so it outlives both of
    // them when the function returns.
    engine::FontLibrary fonts;
    fonts.Find("");  // a damaged or missing font is reported at start, not at the first text
    auto createdRenderer = engine::GlRenderer::Create(&fonts);
    if (!createdRenderer) {
        engine::Log::Error("cleave: no window: {}", createdRenderer.Error());
        return 1;
    }
    engine::GlRenderer& renderer = **createdRenderer;

    engine::Engine eng;
    // The screen and window sizes are set before the first scene loads, so its code already finds
    // the real ones.
    const glm::ivec2 firstSize = window.drawableSize();
    engine::Screen::SetSize(firstSize.x, firstSize.y);
    if (window.dpi() > 0.f) engine::Screen::SetDpi(window.dpi());
    engine::Window::Current().ReportDrawableSize(firstSize.x, firstSize.y);
    engine::ui::TextMeasure::Current().Set(
        [&fonts](std::string_view text, std::string_view font, int size, float spacing) {
            return fonts.Measure(text, font, size, spacing);
        });
    if (auto audio = engine::MixerAudioBackend::Open())
        eng.Service<engine::AudioSystem>().SetBackend(std::move(*audio));
    else
        engine::Log::Warning("{}; the game plays without sound", audio.Error());

    LoadFirstScene(eng, options);
    engine::SdlInputPump pump(eng);

    // Script times count from here, so the time spent on setup and loading the first scene is not
    // part of them.
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    BenchFigures bench;
    FrameTimeStats frameTimes, updateTimes, submitTimes, buildTimes;
    BlockBuildFrames building;
    long frame = 0;
    bool paused = false;
    // The size of the picture last drawn; until a frame has run it is the size the window opened
    // with.
    glm::ivec2 size = firstSize;
    std::vector<std::string> shots;  // screenshots due in this frame
    while (!eng.quitRequested()) {
        const Clock::time_point frameStart = Clock::now();
        shots.clear();
        // Runs on the wall clock and ahead of the focus check, so due actions are still carried
        // out while the game is paused.
        if (script) {
            for (const ScriptAction& a : script->TakeDue(Seconds(frameStart - start))) {
                if (a.kind == ScriptAction::Kind::Screenshot)
                    shots.push_back(a.argument);
                else if (a.kind == ScriptAction::Kind::Resize)
                    SDL_SetWindowSize(window.handle(), static_cast<int>(a.x.value),
                                      static_cast<int>(a.y.value));
                else if (!PushScriptEvents(a, SDL_GetWindowID(window.handle()),
                                           window.windowSize().x, window.windowSize().y))
                    engine::Log::Warning("script line {}: SDL's queue refused it", a.line);
            }
        }
        // Comes after the script, so the events it pushed are handled in this same pass.
        for (SDL_Event e; SDL_PollEvent(&e);) pump.Handle(e, window.pointerMapping());
        StopOnSignal(eng);
        if (eng.quitRequested()) {
            // Pictures due with the quit still show the frame before it.
            if (!shots.empty()) renderer.Render(eng, size.x, size.y);
            for (const std::string& shot : shots) WriteScreenshot(renderer, size, shot);
            break;
        }

        // Away from the window the game stands still; time starts again where it stopped.
        const bool focused = engine::Window::Current().hasFocus();
        // Equal values mean the state has just changed: with focused false and paused false the
        // game must pause now. This logs once per change, not once per pass.
        if (focused == paused) {
            paused = !focused;
            engine::Log::Info(paused ? "window lost the focus: paused"
                                     : "window has the focus again: playing on");
        }
        if (paused) {
            if (!shots.empty()) renderer.Render(eng, size.x, size.y);  // the standing picture
            for (const std::string& shot : shots) WriteScreenshot(renderer, size, shot);
            // Waits up to 20 ms for an event; the null pointer leaves it in the queue for the next
            // poll.
            SDL_WaitEventTimeout(nullptr, 20);
            // Keeps the time away out of the next step: after ten seconds without the focus, the
            // game does not jump ahead by ten seconds.
            last = Clock::now();
            continue;
        }

        // Read again each frame because the window may have been resized; update, drawing and
        // screenshots then share one size.
        size = window.drawableSize();
        engine::Screen::SetSize(size.x, size.y);
        engine::Window::Current().ReportDrawableSize(size.x, size.y);
        if (options.stats) building.Before();
        const Clock::time_point now = Clock::now();
        // The step runs from the previous frame's update to this one, so it includes the earlier
        // drawing, swap and sleep.
        eng.Frame(static_cast<float>(Seconds(now - last)));
        last = now;
        const Clock::time_point updated = Clock::now();
        const engine::FrameStats stats = renderer.Render(eng, size.x, size.y);
        if (options.stats) {
            // Taken before screenshots and the swap, so neither is in these figures. An update of
            // 2 ms and a submission of 3 ms add 5 ms to frameTimes.
            const Clock::time_point submitted = Clock::now();
            frameTimes.Add(Seconds(submitted - now));
            // A second tally of frames already in frameTimes, kept for those where After reports
            // true.
            if (building.After()) buildTimes.Add(Seconds(submitted - now));
            updateTimes.Add(Seconds(updated - now));
            submitTimes.Add(Seconds(submitted - updated));
        }
        // Read before the swap: what the back buffer holds after it is undefined.
        for (const std::string& shot : shots) WriteScreenshot(renderer, size, shot);
        // Taken after the screenshots, so in a bench run their writing counts as drawing time.
        const Clock::time_point drawn = Clock::now();
        window.Present();
        // Counts only frames that were shown; paused passes never get here, so they use up none of
        // the frame budget.
        ++frame;

        // Tested after the count goes up, so a budget of 1 ends after one shown frame. The time
        // budget uses the engine's clock, not the wall clock.
        const bool outOfFrames = options.frames && frame >= *options.frames;
        const bool outOfTime = options.seconds && eng.time().time >= *options.seconds;
        if (outOfFrames || outOfTime) eng.RequestQuit();

        if (options.benchRender) {
            const Clock::time_point shown = Clock::now();
            // The whole frame is timed from the top of the pass, so it also holds script and event
            // handling; the three parts can add up to less than it.
            if (frame > kBenchWarmUpFrames)
                bench.Add(stats, Seconds(shown - frameStart), Seconds(updated - now),
                          Seconds(drawn - updated), Seconds(shown - drawn));
            continue;  // as fast as it goes
        }
        // Without a display that paces the swaps, the loop keeps the target rate itself.
        int target = engine::Time::targetFrameRate();
        // With no target set, the display's refresh rate is used, or 60 when that is unknown.
        if (target <= 0)
            target = window.refreshRate() > 0 ? window.refreshRate() : kDefaultFrameRate;
        // An explicit target is kept even with vsync on. The wait is measured from the start of
        // the pass, so work counts towards it: at 60 a frame lasts about 16.7 ms, and after 10 ms
        // of work the sleep is about 6.7 ms. A frame that is already late does not sleep.
        if (!window.vsync() || engine::Time::targetFrameRate() > 0)
            std::this_thread::sleep_until(frameStart +
                                          std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(1.0 / target)));
    }

    EndAutoplay(options);
    if (!options.screenshot.empty()) {
        // The last frame again, drawn but not shown, so its pixels can be read back.
        renderer.Render(eng, size.x, size.y);
        WriteScreenshot(renderer, size, options.screenshot);
    }
    if (options.benchRender) PrintBench(bench, options, size, window);
    // The four lines go to standard output, flushed at once so they show up promptly even through
    // a pipe.
    if (options.stats) {
        std::printf("%s\n", frameTimes.Report("update + render submission").c_str());
        std::printf("%s\n", updateTimes.Report("update").c_str());
        std::printf("%s\n", submitTimes.Report("render submission").c_str());
        std::printf("%s\n",
                    buildTimes.Report("update + render submission, a block building").c_str());
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace app
