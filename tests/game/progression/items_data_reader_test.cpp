/*
 * Checks the shipped block definitions as the game loads them, then the errors the loader gives
 * for damaged ones. The good data is compared with kItemTypeNames, with the block before it and
 * with the picture files it refers to. The damaged cases go through the same ItemsData::Load,
 * called with a path. The fixture sets the asset root to the source tree before each test and
 * resets it afterwards, because the root is shared state that would carry over into other tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/io/image.h"
#include "engine/io/paths.h"
#include "game/progression/items_data.h"
#include "tests/game/progression/broken_copy.h"

namespace {

class ItemsDataReader : public ::testing::Test {
protected:
    ItemsDataReader() { engine::Paths::SetAssetRoot(std::string(CLEAVE_SOURCE_DIR) + "/assets"); }
    ~ItemsDataReader() override { engine::Paths::ResetAssetRoot(); }
};

// Index 0 is the XP reward and index 1 the Bill reward, an order the first test asserts before it
// calls this.
float Reward(const ItemsTypes& block, std::size_t index) {
    return block.resourcesToRecive.at(index).resourceAmount;
}

TEST_F(ItemsDataReader, TheShippedBlocksFollowTheTypesAndGrowHarderAndRicher) {
    auto data = ItemsData::Load();
    // The result is dereferenced below, so a failed load has to end the test here with the
    // loader's own message.
    ASSERT_TRUE(data.Ok()) << data.Error().message;
    // The loop indexes Items by position in kItemTypeNames, so the record count is settled first.
    ASSERT_EQ(data->TotalItems(), 8);
    for (std::size_t i = 0; i < kItemTypeNames.size(); ++i) {
        const ItemsTypes& block = data->Items[i];
        EXPECT_EQ(block.name, kItemTypeNames[i].name);
        // Just the first block starts out unlocked and selected.
        EXPECT_EQ(block.unlockByDefault, i == 0) << block.name;
        EXPECT_EQ(block.selectedByDefault, i == 0) << block.name;
        // Entries 0 and 1 are read next without a bounds check, so a shorter list must stop the
        // test.
        ASSERT_GE(block.resourcesToRecive.size(), 2u);
        EXPECT_EQ(block.resourcesToRecive[0].resourceType, ResourceType::XP);
        EXPECT_EQ(block.resourcesToRecive[1].resourceType, ResourceType::Bill);
        // ten coin icons each carry a tenth, truncated: nothing may be lost
        EXPECT_EQ(std::fmod(Reward(block, 1), 10.0f), 0.0f) << block.name;
        // The first block has no predecessor to compare with.
        if (i == 0) continue;
        const ItemsTypes& before = data->Items[i - 1];
        // The comparisons are strict: a block that merely equals the one before it in health, XP
        // or Bill fails.
        EXPECT_GT(block.BlockHealth, before.BlockHealth) << block.name;
        EXPECT_GT(Reward(block, 0), Reward(before, 0)) << block.name;
        EXPECT_GT(Reward(block, 1), Reward(before, 1)) << block.name;
    }
}

TEST_F(ItemsDataReader, EveryBlockHasSixteenPixelFacesAndAnIcon) {
    auto data = ItemsData::Load();
    ASSERT_TRUE(data.Ok()) << data.Error().message;
    for (const ItemsTypes& block : data->Items) {
        for (const std::string& face : {block.TopSprite, block.SideSprite, block.BottomSprite}) {
            auto picture = engine::Image::Load(face);
            // A picture that fails to load ends the whole test, since its size could not be read.
            ASSERT_TRUE(picture.Ok()) << picture.Error().message;
            EXPECT_EQ(picture->Width(), 16) << face;
            EXPECT_EQ(picture->Height(), 16) << face;
        }
        EXPECT_TRUE(engine::Image::Load(block.icon).Ok()) << block.icon;
    }
}

TEST_F(ItemsDataReader, BrokenCopiesNameTheFileAndTheField) {
    // Each row holds a label, the path of the value to alter, the replacement, and the texts
    // expected in the error; nullopt stands in the rows about absent values. Both notations count
    // from 0, so /Items/2/BlockHealth is reported as Items[2].BlockHealth. Faults in a list as a
    // whole are reported on the list: without /Items/7 the error is about Items and names
    // Obsidian, the type left without a record.
    ExpectBreakagesNamed(
        "ItemsData.json",
        {
            {"missing health",
             "/Items/2/BlockHealth",
             std::nullopt,
             {"Items[2].BlockHealth", "missing"}},
            {"wrong type",
             "/Items/0/BlockHealth",
             "ten",
             {"Items[0].BlockHealth", "integer", "\"ten\""}},
            {"no health", "/Items/4/BlockHealth", 0, {"Items[4].BlockHealth", "at least 1"}},
            {"unknown resource",
             "/Items/1/resourcesToRecive/0/resourceType",
             "Coins",
             {"Items[1].resourcesToRecive[0].resourceType", "Coins"}},
            {"unknown type name", "/Items/5/name", "Ruby", {"Items[5].name", "Ruby"}},
            {"unknown sound", "/Items/3/SoundFX", "Boom", {"Items[3].SoundFX", "Boom"}},
            {"rewards out of order",
             "/Items/3/resourcesToRecive/0/resourceType",
             "Bill",
             {"Items[3].resourcesToRecive", "XP reward first"}},
            {"a single reward",
             "/Items/6/resourcesToRecive/1",
             std::nullopt,
             {"Items[6].resourcesToRecive", "Bill reward second"}},
            {"a type without record",
             "/Items/7",
             std::nullopt,
             {"Items", "no definition of Obsidian"}},
            {"missing face",
             "/Items/0/SideSprite",
             "textures/blocks/none.png",
             {"Items[0].SideSprite", "none.png"}},
            {"misspelt field", "/Items/0/BlockHelth", 5, {"Items[0].BlockHelth", "unknown field"}},
            {"missing title", "/menuTitle", std::nullopt, {"menuTitle", "missing"}},
        },
        [](const std::string& path) { return ItemsData::Load(path); });
}

}  // namespace

namespace {

// Finding no asset fails here, and so does finding a second one.
TEST_F(ItemsDataReader, TheResourcesFolderGivesTheShippedAsset) {
    EXPECT_EQ(engine::ResourceLoader<ItemsData>::LoadAll().size(), 1u);
}

}  // namespace
