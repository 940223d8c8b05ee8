/*
 * Checks how a JSON file is found, named and parsed. Load takes a path, relative ones counting
 * from the asset root, and keeps the full path as the name used in messages. Parse takes the text
 * and a name directly, so the position cases need no file.
 */
#include "engine/io/json_file.h"

#include <gtest/gtest.h>

#include "engine/io/paths.h"
#include "tests/support/scratch_dir.h"

namespace engine {
namespace {

TEST(JsonFileTest, LoadsRelativePathsFromTheAssetRoot) {
    testing::ScratchDir scratch;
    scratch.Write("data/GameConfig.json", R"({"TargetFrameRate": 60})");
    Paths::SetAssetRoot(scratch.Path());
    Result<JsonFile, LoadError> file = JsonFile::Load("data/GameConfig.json");
    // Reset before the first ASSERT, which would leave the function early and keep the root set
    // for later tests.
    Paths::ResetAssetRoot();

    ASSERT_TRUE(file.Ok()) << file.Error().message;
    EXPECT_EQ(file->root["TargetFrameRate"], 60);
    EXPECT_EQ(file->name, (scratch.Path() / "data/GameConfig.json").string());
}

TEST(JsonFileTest, MissingFileIsNamed) {
    testing::ScratchDir scratch;
    auto missing = scratch.Path() / "data/ItemsData.json";
    Result<JsonFile, LoadError> file = JsonFile::Load(missing);
    ASSERT_FALSE(file.Ok());
    EXPECT_EQ(file.Error().message, missing.string() + ": not found");
}

TEST(JsonFileTest, ParseErrorsGiveLineAndColumn) {
    struct Case {
        const char* text;
        const char* expectedStart;
    };
    // Columns count from 1 and point at the character that could not be accepted. In the first
    // text that is the bracket after "2,", in column 18. When the text ends too soon it is the
    // column after the last character: {"a": 1 has seven, so column 8.
    const Case cases[] = {
        {"{\n  \"Items\": [1, 2,]\n}", "ItemsData.json: line 2, column 18: "},
        {"{\"a\": 1,\n\"b\": tru}", "ItemsData.json: line 2, column 9: "},
        {"{\"a\": 1", "ItemsData.json: line 1, column 8: "},
        {"", "ItemsData.json: line 1, column 1: "},
    };
    for (const Case& c : cases) {
        Result<JsonFile, LoadError> file = JsonFile::Parse(c.text, "ItemsData.json");
        ASSERT_FALSE(file.Ok()) << c.text;
        const std::string& message = file.Error().message;
        EXPECT_EQ(message.rfind(c.expectedStart, 0), 0u) << message;
        // The library's own prefix and position are replaced by ours.
        EXPECT_EQ(message.find("json.exception"), std::string::npos) << message;
        EXPECT_EQ(message.find("parse error at"), std::string::npos) << message;
        // Some reason has to follow the position.
        EXPECT_GT(message.size(), std::string(c.expectedStart).size()) << message;
    }
}

}  // namespace
}  // namespace engine
