/*
 * Checks how the asset folder, the data folder and the log file are located. ResolveAssetRoot and
 * XdgBaseDir get their inputs as arguments and can be tested as plain rules. Paths reads the real
 * environment and holds overrides for the whole process, so those tests set variables through
 * ScopedEnv, and the fixture clears the overrides before and after each test.
 */
#include "engine/io/paths.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/support/scratch_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ScopedEnv;
using testing::ScratchDir;

class PathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Paths::ResetAssetRoot();
        Paths::ResetDataDir();
    }
    void TearDown() override {
        Paths::ResetAssetRoot();
        Paths::ResetDataDir();
    }
    ScratchDir scratch_;
};

TEST_F(PathsTest, AssetRootRuleTakesTheFirstSourceThatApplies) {
    const fs::path exeWithAssets = scratch_.Path() / "bin";
    // The rule asks whether this folder exists, so one program folder gets it and the other does
    // not.
    fs::create_directories(exeWithAssets / "assets");
    const fs::path exeWithout = scratch_.Path() / "bare";
    fs::create_directories(exeWithout);
    // Never created: the working directory is the last resort and is returned without a check.
    const fs::path cwd = scratch_.Path() / "cwd";

    struct Case {
        const char* name;
        const char* env;
        fs::path exeDir;
        fs::path expected;
    };
    // A null variable means unset, and an empty one is treated the same. A relative one counts
    // from the working directory, not from the program's folder.
    const Case cases[] = {
        {"absolute variable", "/opt/game/assets", exeWithAssets, "/opt/game/assets"},
        {"relative variable", "my/assets", exeWithAssets, cwd / "my/assets"},
        {"empty variable is unset", "", exeWithAssets, exeWithAssets / "assets"},
        {"beside the program", nullptr, exeWithAssets, exeWithAssets / "assets"},
        {"nothing beside the program", nullptr, exeWithout, cwd / "assets"},
        {"program folder unknown", nullptr, fs::path(), cwd / "assets"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolveAssetRoot(c.env, c.exeDir, cwd), c.expected) << c.name;
    }
}

TEST_F(PathsTest, AssetRootComesFromTheEnvironmentVariable) {
    ScopedEnv env("CLEAVE_ASSETS", scratch_.Path().c_str());
    EXPECT_EQ(Paths::AssetRoot(), scratch_.Path());
    EXPECT_EQ(Paths::Resolve("data/ItemsData.json"), scratch_.Path() / "data/ItemsData.json");
}

TEST_F(PathsTest, MissingAssetFolderIsReportedOnce) {
    ScopedEnv env("CLEAVE_ASSETS", (scratch_.Path() / "nowhere").c_str());
    LogCapture log;
    // Asked twice on purpose: the second call must not log the warning again.
    Paths::AssetRoot();
    Paths::AssetRoot();
    EXPECT_EQ(log.CountContaining("nowhere does not exist"), 1);
}

TEST_F(PathsTest, ExplicitAssetRootWinsUntilReset) {
    ScopedEnv env("CLEAVE_ASSETS", "/from/environment");
    Paths::SetAssetRoot(scratch_.Path());
    EXPECT_EQ(Paths::AssetRoot(), scratch_.Path());
    // After the reset the variable is looked up again; its folder need not exist to be returned.
    Paths::ResetAssetRoot();
    EXPECT_EQ(Paths::AssetRoot(), fs::path("/from/environment"));
}

TEST_F(PathsTest, ResolveKeepsAbsolutePaths) {
    Paths::SetAssetRoot(scratch_.Path());
    // An absolute path does not get the root in front, but it is still cleaned: "x/.." drops out.
    EXPECT_EQ(Paths::Resolve("/tmp/x/../shot.png"), fs::path("/tmp/shot.png"));
    EXPECT_EQ(Paths::Resolve("./textures//dirt.png"), scratch_.Path() / "textures/dirt.png");
}

TEST_F(PathsTest, ExecutableDirIsTheTestProgramsFolder) {
    // Compares the folders on disk rather than their spelling, so a link in either path does not
    // matter.
    EXPECT_TRUE(fs::equivalent(Paths::ExecutableDir(), CLEAVE_BINARY_DIR));
}

TEST_F(PathsTest, XdgBaseDirIgnoresRelativeValues) {
    EXPECT_EQ(XdgBaseDir("/data", "/home/me", ".local/share"), fs::path("/data"));
    // Unlike CLEAVE_ASSETS, a relative value is not resolved but ignored, as the XDG base
    // directory rules ask.
    EXPECT_EQ(XdgBaseDir("relative", "/home/me", ".local/share"),
              fs::path("/home/me/.local/share"));
    EXPECT_EQ(XdgBaseDir("", "/home/me", ".local/share"), fs::path("/home/me/.local/share"));
    EXPECT_EQ(XdgBaseDir(nullptr, "/home/me", ".local/state"), fs::path("/home/me/.local/state"));
}

TEST_F(PathsTest, DataDirFollowsXdgDataHome) {
    ScopedEnv home("HOME", "/home/player");
    {
        // The block ends this setting before the next one starts. There is no reset in between, so
        // DataDir must read the variable anew on each call.
        ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
        EXPECT_EQ(Paths::DataDir(), fs::path("/xdg/data/cleave"));
    }
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(Paths::DataDir(), fs::path("/home/player/.local/share/cleave"));
}

TEST_F(PathsTest, DataDirOverrideIsMadeAbsolute) {
    ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
    // The relative folder is resolved against the working directory, and the override wins over
    // the variable until it is reset.
    Paths::SetDataDir("saves/here");
    EXPECT_EQ(Paths::DataDir(), (fs::current_path() / "saves/here").lexically_normal());
    Paths::ResetDataDir();
    EXPECT_EQ(Paths::DataDir(), fs::path("/xdg/data/cleave"));
}

TEST_F(PathsTest, LogFileFollowsXdgStateHome) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_STATE_HOME", "/xdg/state");
        // The log goes under the state folder, not beside the saved data, and has its own variable
        // and default.
        EXPECT_EQ(Paths::LogFile(), fs::path("/xdg/state/cleave/cleave.log"));
    }
    ScopedEnv xdg("XDG_STATE_HOME", nullptr);
    EXPECT_EQ(Paths::LogFile(), fs::path("/home/player/.local/state/cleave/cleave.log"));
}

}  // namespace
}  // namespace engine
