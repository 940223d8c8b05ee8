#include "game/foundation/level_setter.h"

#include <gtest/gtest.h>

#include "tests/game/progression/broken_copy.h"

namespace {

TEST(LevelSetterTest, ReadsTheShapesAsADictionary) {
    engine::testing::ScratchDir dir;
    const auto file = dir.Write("LevelSetter.json", R"({"BlockReferences": {
        "keyData": ["Hill", "End"], "valueData": ["HillBlock", "EndBlock"]}})");
    auto setter = LevelSetter::Load(file.string());
    ASSERT_TRUE(setter) << setter.Error().message;
    ASSERT_EQ(setter->BlockReferences.size(), 2u);
    EXPECT_EQ(*setter->BlockReferences.Find(eBlocks::End), "EndBlock");
}

TEST(LevelSetterTest, BrokenCopiesNameTheFileAndTheField) {
    ExpectBreakagesNamed(
        "LevelSetter.json",
        {
            {"no dictionary", "/BlockReferences", std::nullopt, {"BlockReferences", "missing"}},
            {"unknown shape",
             "/BlockReferences/keyData",
             nlohmann::json::array({"Tower"}),
             {"BlockReferences.keyData[0]", "Tower"}},
            {"a shape without a template",
             "/BlockReferences/keyData",
             nlohmann::json::array({"Hill"}),
             {"BlockReferences.valueData", "as many entries as keyData (1), found 0"}},
            {"misspelt field",
             "/BlockReferences/valueDta",
             nlohmann::json::array(),
             {"BlockReferences.valueDta", "unknown field"}},
        },
        [](const std::string& path) { return LevelSetter::Load(path); });
}

}  // namespace
