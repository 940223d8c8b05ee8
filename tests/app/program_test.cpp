#include "app/program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/io/paths.h"
#include "engine/prefs/open_preference_store.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() {
        engine::Log::SetEcho(false);
        fs::copy(CLEAVE_SOURCE_DIR "/assets", assets(), fs::copy_options::recursive);
        engine::Paths::SetAssetRoot(assets());
    }
    ~ProgramTest() override {
        engine::Paths::ResetAssetRoot();
        engine::Paths::ResetDataDir();
        engine::Log::SetFile("");
        engine::Log::SetEcho(true);
    }
    fs::path assets() const { return dir.Path() / "assets"; }
    app::Options Headless() {
        app::Options o;
        o.headless = true;
        o.frames = 3;
        o.dataDir = (dir.Path() / "data").string();
        return o;
    }
    engine::testing::ScratchDir dir;
};

TEST_F(ProgramTest, HeadlessRunGoesThroughStartUp) {
    engine::LogCapture log;
    EXPECT_EQ(app::Run(Headless()), 0);
    EXPECT_EQ(log.CountContaining("publisher kit ready"), 1);
    EXPECT_TRUE(fs::exists(dir.Path() / "data" / "prefs.sqlite"));
}

TEST_F(ProgramTest, HeadlessRunCanShowTheDemonstrationBlock) {
    engine::LogCapture log;
    app::Options o = Headless();
    o.demoBlock = 4;
    EXPECT_EQ(app::Run(o), 0);
    for (const engine::LogLine& line : log.Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    EXPECT_EQ(log.CountContaining("publisher kit ready"), 0) << "the game's loader is not run";
}

TEST_F(ProgramTest, BrokenConfigurationStopsStartUpWithStatusTwo) {
    std::ofstream(assets() / "data" / "GameConfig.json") << R"({"GameSettings": 3})";
    EXPECT_EQ(app::Run(Headless()), 2);
    fs::remove(assets() / "data" / "GameConfig.json");
    EXPECT_EQ(app::Run(Headless()), 2);
}

TEST_F(ProgramTest, ResetDataEmptiesTheStoreBeforePlaying) {
    {
        auto opened = engine::OpenPreferenceStore(dir.Path() / "data");
        opened.store->SetInt("PlayerLvl", 7);
        opened.store->Save();
    }
    app::Options o = Headless();
    o.resetData = true;
    EXPECT_EQ(app::Run(o), 0);
    auto reopened = engine::OpenPreferenceStore(dir.Path() / "data");
    EXPECT_FALSE(reopened.store->HasKey("PlayerLvl"));
}

}  // namespace
