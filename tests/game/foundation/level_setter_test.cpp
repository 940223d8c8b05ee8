/*
 * Checks how LevelSetter reads its dictionary from block shapes to block names, which the file
 * stores as two parallel lists. Small files written to a scratch directory cover the good case and
 * lists of unequal length, and damaged copies cover the errors. Unequal lists are tolerated with a
 * warning, while an unknown shape or field makes the load fail.
 */
#include "game/foundation/level_setter.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

#include "tests/game/progression/broken_copy.h"

namespace {

TEST(LevelSetterTest, ReadsTheShapesAsADictionary) {
    engine::testing::ScratchDir dir;
    const auto file = dir.Write("LevelSetter.json", R"({"BlockReferences": {
        "keyData": ["Hill", "End"], "valueData": ["HillBlock", "EndBlock"]}})");
    auto setter = LevelSetter::Load(file.string());
    ASSERT_TRUE(setter) << setter.Error().message;
    ASSERT_EQ(setter->BlockReferences.size(), 2u);
    // The text End in the file has become the enumerator eBlocks::End, and it is paired with the
    // value at the same index.
    EXPECT_EQ(*setter->BlockReferences.Find(eBlocks::End), "EndBlock");
}

// Lists of unequal length load: the pairs stand, the rest is dropped with a warning that
// names the file and the lists.
TEST(LevelSetterTest, UnequalListsKeepTheirPairsAndWarnOfTheRest) {
    struct Case {
        const char* keys;
        const char* values;
        size_t pairs;
        const char* warning;
    };
    // The number of pairs is the length of the shorter list: 2 keys and 1 value give 1 pair, 0
    // keys and 1 value give none. Both directions are covered, since either list may be the longer
    // one.
    for (const Case c : {
             Case{R"(["Hill", "End"])", R"(["HillBlock"])", 1,
                  "keyData has 2 entries and valueData 1; the entries past the 1 pairs"},
             Case{R"(["Hill"])", R"(["HillBlock", "EndBlock", "ZBlock"])", 1,
                  "keyData has 1 entries and valueData 3; the entries past the 1 pairs"},
             Case{R"([])", R"(["HillBlock"])", 0,
                  "keyData has 0 entries and valueData 1; the entries past the 0 pairs"},
         }) {
        SCOPED_TRACE(c.warning);
        // A new capture for each case keeps the count of log lines below from including the
        // warnings of earlier cases.
        engine::LogCapture log;
        engine::testing::ScratchDir dir;
        const auto file =
            dir.Write("LevelSetter.json", std::string(R"({"BlockReferences": {"keyData": )") +
                                              c.keys + R"(, "valueData": )" + c.values + "}}");
        auto setter = LevelSetter::Load(file.string());
        ASSERT_TRUE(setter) << setter.Error().message;
        EXPECT_EQ(setter->BlockReferences.size(), c.pairs);
        // With no pairs there is no Hill entry, so the result of Find must not be dereferenced.
        if (c.pairs > 0) {
            EXPECT_EQ(*setter->BlockReferences.Find(eBlocks::Hill), "HillBlock");
        }
        // One warning covers all dropped entries: the second case drops two values and still logs
        // once. The ASSERT also guards the index 0 used below.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
        EXPECT_NE(log.Lines()[0].text.find("LevelSetter.json: BlockReferences: "),
                  std::string::npos)
            << log.Lines()[0].text;
        EXPECT_NE(log.Lines()[0].text.find(c.warning), std::string::npos) << log.Lines()[0].text;
    }
}

TEST(LevelSetterTest, BrokenCopiesNameTheFileAndTheField) {
    // The rows hold a label, the JSON pointer to damage, the new value and the words expected in
    // the error; std::nullopt removes the field. Tower is no name in eBlocks, and the message
    // points at its place in the list, keyData[0].
    ExpectBreakagesNamed(
        "LevelSetter.json",
        {
            {"no dictionary", "/BlockReferences", std::nullopt, {"BlockReferences", "missing"}},
            {"unknown shape",
             "/BlockReferences/keyData",
             nlohmann::json::array({"Tower"}),
             {"BlockReferences.keyData[0]", "Tower"}},
            {"misspelt field",
             "/BlockReferences/valueDta",
             nlohmann::json::array(),
             {"BlockReferences.valueDta", "unknown field"}},
        },
        [](const std::string& path) { return LevelSetter::Load(path); });
}

}  // namespace
