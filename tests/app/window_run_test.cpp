// Runs the real program in a window on a virtual display (Xvfb with Mesa's software renderer,
// else SDL's offscreen driver), drives it with a script of clicks and reads its screenshots.
// Where no display can be had at all the tests say so and are skipped.
#include "app/window_run.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "engine/io/image.h"
#include "engine/io/paths.h"
#include "engine/platform/folder_lock.h"
#include "engine/prefs/open_preference_store.h"
#include "game/progression/weapon_data.h"
#include "tests/engine/prefs/prefs_test_support.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::Image;
using engine::Rgba8;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

struct RunResult {
    int status = -1;
    std::string output;
    bool Has(std::string_view part) const { return output.find(part) != std::string::npos; }
};

bool OnPath(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// Pixels by column and row from the top, as the picture is looked at.
Rgba8 At(const Image& image, int x, int yFromTop) {
    return image.GetPixel(x, image.Height() - 1 - yFromTop);
}
int Brightness(Rgba8 p) {
    return p.r + p.g + p.b;
}
bool SkyBlue(Rgba8 p) {
    return p.b > p.r + 20 && p.b >= p.g;
}
// The block's dirt: brown, red above green above blue.
bool Dirt(Rgba8 p) {
    return p.r > p.g && p.g > p.b && p.r - p.b > 40;
}
bool Differs(Rgba8 a, Rgba8 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30;
}

struct Box {
    int left = kWidth, top = kHeight, right = -1, bottom = -1;
    bool empty() const { return right < left; }
};

class WindowRunTest : public ::testing::Test {
protected:
    WindowRunTest() { engine::Log::SetEcho(false); }
    ~WindowRunTest() override { engine::Log::SetEcho(true); }

    // Runs cleave with the demonstration block (or `scene`) and `script`; skips the test when
    // no display can be had.
    RunResult Cleave(const std::string& script, const std::string& extra = "",
                     const std::string& scene = "--demo-block 16") {
        std::ofstream(dir.Path() / "script.txt") << script;
        return InWindow("'" + Program().string() + "' " + scene +
                        " --size 540x960 --data-dir data --script script.txt " + extra);
    }
    static fs::path Program() {
        const fs::path program = fs::path(CLEAVE_BINARY_DIR) / "cleave";
        EXPECT_TRUE(fs::exists(program)) << program;
        return program;
    }

    // Runs `command` (run in the test's folder) where it can have a window.
    RunResult InWindow(const std::string& command) {
        RunResult r;
        if (OnPath("xvfb-run")) {
            r = Shell("xvfb-run -a -s '-screen 0 1280x1024x24' " + command);
            if (!NoWindow(r) && !r.Has("xvfb-run: error")) return r;
        }
        // No X server, or no GL on it: SDL draws into an offscreen buffer through EGL.
        const RunResult offscreen = Shell("env SDL_VIDEODRIVER=offscreen " + command);
        if (NoWindow(offscreen))
            skipReason = "no display can be had here (Xvfb: " + FirstLine(r.output) +
                         "; SDL's offscreen driver: " + FirstLine(offscreen.output) + ")";
        return offscreen;
    }

    static bool NoWindow(const RunResult& r) { return r.status == 1 && r.Has("no window:"); }
    static std::string FirstLine(const std::string& text) {
        const size_t at = text.find("no window:");
        if (at == std::string::npos) return text.empty() ? "not tried" : text.substr(0, 120);
        return text.substr(at, text.find('\n', at) - at);
    }

    RunResult Shell(const std::string& command) {
        const fs::path log = dir.Path() / "output.txt";
        // Under the sanitizers the GL driver, D-Bus and X libraries leave allocations behind
        // at exit that are theirs, not the program's; leak checking stays with the unit tests.
        const std::string line = "cd '" + dir.Path().string() +
                                 "' && env LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy "
                                 "ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\" " +
                                 command + " >'" + log.string() + "' 2>&1";
        RunResult r;
        const int raw = std::system(line.c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        r.output = text.str();
        return r;
    }

    Image Shot(const char* name, int width = kWidth, int height = kHeight) {
        auto image = Image::Load(dir.Path() / name);
        EXPECT_TRUE(image) << (image ? "" : image.Error().message);
        if (!image) return Image();
        EXPECT_EQ(image->Width(), width);
        EXPECT_EQ(image->Height(), height);
        return std::move(*image);
    }

    engine::testing::ScratchDir dir;
    std::string skipReason;
};

#define SKIP_WITHOUT_DISPLAY()                               \
    do {                                                     \
        if (!skipReason.empty()) GTEST_SKIP() << skipReason; \
    } while (0)

TEST_F(WindowRunTest, ClicksOnTheBlockKnockAHoleInItThroughTheProgramsOwnInput) {
    const RunResult run = Cleave(
        "0.8 screenshot before.png\n"
        "1.0 click 50% 55%\n"
        "1.3 click 47% 59%\n"
        "1.6 click 53% 51%\n"
        "2.8 screenshot after.png\n"  // the bursts and numbers have gone by then
        "3.0 quit\n",
        "--screenshot last.png");
    SKIP_WITHOUT_DISPLAY();
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(run.Has("[error]")) << run.output;
    const Image before = Shot("before.png"), after = Shot("after.png"), last = Shot("last.png");
    ASSERT_FALSE(before.Empty() || after.Empty() || last.Empty());

    // A sky gradient at the top: blue, whitening towards the horizon. Column 6 is clear of the
    // HUD panel.
    int skyRows = 0;
    while (skyRows < kHeight && SkyBlue(At(before, 6, skyRows))) ++skyRows;
    ASSERT_GE(skyRows, 150) << "sky rows at the top";
    const int quarter = skyRows / 4;
    for (int i = 0; i < 3; ++i)
        EXPECT_LT(Brightness(At(before, 6, i * quarter)),
                  Brightness(At(before, 6, (i + 1) * quarter)))
            << "the sky lightens downwards, row " << i * quarter;
    EXPECT_GE(Brightness(At(before, 6, 3 * quarter)) - Brightness(At(before, 6, 0)), 40);

    // The block's dirt fills the middle of the view, centred left to right.
    Box block;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (Dirt(At(before, x, y))) {
                block.left = std::min(block.left, x);
                block.right = std::max(block.right, x);
                block.top = std::min(block.top, y);
                block.bottom = std::max(block.bottom, y);
            }
    ASSERT_FALSE(block.empty()) << "no block in the picture";
    EXPECT_NEAR((block.left + block.right) / 2, kWidth / 2, 15);
    EXPECT_GT(block.right - block.left, kWidth * 35 / 100);
    EXPECT_LT(block.right - block.left, kWidth * 90 / 100);
    EXPECT_GT(block.top, skyRows - 60) << "the block stands below the sky";
    EXPECT_TRUE(Dirt(At(before, kWidth / 2 + 3, kHeight * 55 / 100))) << "a click lands on dirt";

    // Where the clicks went the picture changed; the block's far corner did not.
    auto changedShare = [&](int x0, int y0, int x1, int y1) {
        int changed = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) changed += Differs(At(before, x, y), At(after, x, y));
        return static_cast<double>(changed) / ((x1 - x0) * (y1 - y0));
    };
    EXPECT_GT(changedShare(235, 470, 305, 590), 0.10) << "a hole where the clicks went";
    EXPECT_LT(changedShare(block.left + 4, block.bottom - 44, block.left + 44, block.bottom - 4),
              0.01)
        << "untouched voxels stay as they were";

    // The HUD saw it too: the health bar's fill ends further left.
    auto barEnd = [](const Image& image) {
        int end = -1;
        for (int x = 0; x < kWidth; ++x) {
            const Rgba8 p = At(image, x, 111);
            if (p.g > 180 && p.r < 175 && p.b < 120) end = x;
        }
        return end;
    };
    EXPECT_GT(barEnd(before), 400);
    EXPECT_GT(barEnd(before) - barEnd(after), 5);
}

TEST_F(WindowRunTest, LosingTheFocusStopsTheGameUntilItComesBack) {
    const RunResult run = Cleave(
        "0.5 focus lost\n"
        "0.9 screenshot paused1.png\n"
        "1.5 screenshot paused2.png\n"
        "1.6 focus gained\n"
        "2.2 screenshot again.png\n"
        "2.3 quit\n");
    SKIP_WITHOUT_DISPLAY();
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(run.Has("window lost the focus: paused")) << run.output;
    EXPECT_TRUE(run.Has("window has the focus again")) << run.output;
    const Image first = Shot("paused1.png"), second = Shot("paused2.png"),
                again = Shot("again.png");
    ASSERT_FALSE(first.Empty() || second.Empty() || again.Empty());
    // The mote circling over the block stands still while paused and moves on after.
    int standing = 0, moved = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            standing += Differs(At(first, x, y), At(second, x, y));
            moved += Differs(At(second, x, y), At(again, x, y));
        }
    EXPECT_EQ(standing, 0);
    EXPECT_GT(moved, 20);
}

TEST_F(WindowRunTest, AResizedWindowIsDrawnWholeAtItsNewSize) {
    const RunResult run = Cleave(
        "0.4 resize 720 1280\n"
        "1.2 screenshot resized.png\n"
        "1.3 quit\n");
    SKIP_WITHOUT_DISPLAY();
    ASSERT_EQ(run.status, 0) << run.output;
    const Image resized = Shot("resized.png", 720, 1280);
    ASSERT_FALSE(resized.Empty());
    // The block stays in the middle, the sky at the top corner and the ground at the bottom one.
    int left = 720, right = -1;
    for (int x = 0; x < 720; ++x)
        if (Dirt(At(resized, x, 1280 * 60 / 100))) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    ASSERT_LT(left, right) << "no block across the middle";
    EXPECT_NEAR((left + right) / 2, 360, 20);
    EXPECT_TRUE(SkyBlue(At(resized, 5, 5)));
    const Rgba8 ground = At(resized, 5, 1275);
    EXPECT_TRUE(ground.g > ground.r && ground.g > ground.b) << "green ground at the bottom";
}

// The sheet of a notice or message: the panel's dark blue.
bool Sheet(Rgba8 p) {
    return p.r < 60 && p.g < 60 && p.b > 50 && p.b < 110 && p.b > p.r + 20;
}

TEST_F(WindowRunTest, AStoreRepairedAtStartIsShownUntilEscapeClosesTheNotice) {
    const fs::path data = dir.Path() / "data";
    fs::create_directories(data);
    engine::test::MakeTextStore(data, 600);
    fs::resize_file(data / "prefs.sqlite", 8 * 4096);
    const RunResult run = Cleave(
        "1.0 screenshot notice.png\n"
        "1.2 key escape\n"
        "1.8 screenshot after.png\n"
        "1.9 quit\n",
        "", "");
    SKIP_WITHOUT_DISPLAY();
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(run.Has("store notice shown: Progress repaired")) << run.output;
    EXPECT_TRUE(run.Has("store notice dismissed")) << run.output;
    const Image notice = Shot("notice.png"), after = Shot("after.png");
    ASSERT_FALSE(notice.Empty() || after.Empty());
    EXPECT_TRUE(Sheet(At(notice, 100, 480))) << "the notice's sheet across the middle";
    EXPECT_FALSE(Sheet(At(after, 100, 480))) << "the game once it is closed";
}

TEST_F(WindowRunTest, ASecondGameOnTheSameFolderShowsWhyItCannotStartAndEndsWithTwo) {
    fs::create_directories(dir.Path() / "data");
    const engine::FolderLock first = engine::FolderLock::Take(dir.Path() / "data");
    ASSERT_EQ(first.state(), engine::FolderLock::State::Held);
    const RunResult run = Cleave(
        "0.8 screenshot refused.png\n"
        "1.0 key escape\n",
        "", "");
    SKIP_WITHOUT_DISPLAY();
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_TRUE(run.Has("cleave: another Cleave is using the data folder")) << run.output;
    EXPECT_FALSE(run.Has("prefs:")) << "the store is not opened";
    const Image refused = Shot("refused.png");
    ASSERT_FALSE(refused.Empty());
    EXPECT_TRUE(Sheet(At(refused, 100, 480))) << "the message's sheet across the middle";
}

TEST_F(WindowRunTest, RenderBenchDrawsOnlyTheVisibleVoxelsInFewDrawCalls) {
    const RunResult run = Cleave("", "--bench-render --frames 45");
    SKIP_WITHOUT_DISPLAY();
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_TRUE(run.Has("frames per second")) << run.output;
    // 16³ voxels of which 14³ are enclosed, plus the ground and the mote.
    EXPECT_TRUE(run.Has("block 16^3 = 4096 voxels, 1354 mesh instances drawn per frame"))
        << run.output;
    const size_t at = run.output.find(" draw calls per frame");
    ASSERT_NE(at, std::string::npos);
    const size_t from = run.output.rfind(' ', at - 1);
    const double calls = std::stod(run.output.substr(from + 1, at - from - 1));
    // Sky, one per mesh group (voxels, ground, mote), trail, and the HUD's runs.
    EXPECT_LE(calls, 12.0) << run.output;
}

// The bot opens a full chest and the program gets SIGTERM at once, well before the chest's
// burst: it stops as on a closed window, and the chest's weapon is in the store.
TEST_F(WindowRunTest, ASignalDuringAChestOpeningStillStoresItsWeapon) {
    engine::Paths::SetAssetRoot(CLEAVE_SOURCE_DIR "/assets");
    auto weapons = WeaponData::Load();
    engine::Paths::ResetAssetRoot();
    ASSERT_TRUE(weapons);
    auto copies = [&](engine::PreferenceStore& store) {
        int n = 0;
        for (const WeaponTypes& w : weapons->Items) n += store.GetInt(w.AmountKey(), 0);
        return n;
    };
    {
        auto opened = engine::OpenPreferenceStore(dir.Path() / "data");
        ASSERT_EQ(opened.status, engine::PrefsStoreStatus::Persistent) << opened.problem;
        opened.store->SetFloat("ChestOpenPercentage", 1.f);
        for (const WeaponTypes& w : weapons->Items) opened.store->SetInt(w.AmountKey(), 1);
        ASSERT_TRUE(opened.store->Save());
    }
    // The run's output goes to output.txt. The bot's tap lands a frame or two after its line;
    // the chest screen pausing the game follows it in the same frame as the opening.
    std::ofstream(dir.Path() / "signal_at_chest.sh")
        << "XDG_STATE_HOME=\"$PWD/state\" \"$1\" --autoplay --seed 5 --data-dir data "
           "--seconds 40 &\n"
           "p=$!\n"
           "i=0\n"
           "while [ $i -lt 4000 ] && ! grep -q 'no window:' output.txt && "
           "! sed -n '/autoplay: opens chest/,$p' output.txt | grep -q 'GameState:Paused'; "
           "do sleep 0.01; i=$((i+1)); done\n"
           "kill -TERM $p\n"
           "wait $p\n";
    const RunResult run = InWindow("sh signal_at_chest.sh '" + Program().string() + "'");
    SKIP_WITHOUT_DISPLAY();
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_TRUE(run.Has("autoplay: opens chest")) << run.output;
    EXPECT_TRUE(run.Has("stopping on signal 15")) << run.output;
    EXPECT_TRUE(run.Has("Chest: the game is leaving mid-opening; the weapon is granted now"))
        << run.output;

    auto reopened = engine::OpenPreferenceStore(dir.Path() / "data");
    ASSERT_EQ(reopened.status, engine::PrefsStoreStatus::Persistent) << reopened.problem;
    EXPECT_EQ(reopened.store->GetInt("ChestValue", 0), 1);
    EXPECT_EQ(reopened.store->GetFloat("ChestOpenPercentage", -1.f), 0.f);
    EXPECT_EQ(copies(*reopened.store), static_cast<int>(weapons->Items.size()) + 1);
}

}  // namespace
