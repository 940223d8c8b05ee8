/*
 * Loads the shipped upgrade and block assets through their readers and checks both structure and
 * game balance, then feeds the upgrade reader damaged copies. Balance is tested on figures
 * computed by the loaded properties, so a change to the asset or to the formulas can fail these
 * tests. Loading goes through the global asset root, which the fixture sets before a test and
 * resets after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/io/paths.h"
#include "engine/prefs/prefs.h"
#include "game/progression/data_functions.h"
#include "game/progression/items_data.h"
#include "game/progression/power_data.h"
#include "tests/game/progression/broken_copy.h"

namespace {

class PowerDataReader : public ::testing::Test {
protected:
    // The asset root is shared by the whole process, so the destructor has to undo this for tests
    // that run later.
    PowerDataReader() { engine::Paths::SetAssetRoot(std::string(CLEAVE_SOURCE_DIR) + "/assets"); }
    ~PowerDataReader() override { engine::Paths::ResetAssetRoot(); }
    // Upgrade levels are read from preferences, and costs depend on those levels, so the store
    // must stay alive as long as the test queries them.
    engine::ScopedPreferenceStore store;
};

TEST_F(PowerDataReader, TheShippedSetHoldsEachUpgradeWithItsOwnIdentity) {
    auto data = PowerData::Load();
    ASSERT_TRUE(data.Ok()) << data.Error().message;
    const auto& entries = data->upgradeData.properties;
    ASSERT_EQ(entries.size(), 5u);
    std::set<std::string> ids;
    bool asksForGems = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Entries must stand in the same order as the type name table, because one index walks
        // both. The size check above keeps the index within the entries.
        EXPECT_EQ(entries[i].type, kPowerPropertyTypeNames[i].value);
        EXPECT_FALSE(entries[i].description.empty());
        ids.insert(entries[i].property.uniqueID);
        for (const SpecialLevelRequirement& special : entries[i].property.specialLevels) {
            for (const auto& need : special.resourcesNeeded) {
                // One special level anywhere in the set that asks for Gems is enough; the flag is
                // never cleared again.
                asksForGems = asksForGems || need.ressourceType == ResourceType::Gems;
            }
        }
    }
    // The set drops duplicates, so five ids mean that no two upgrades share one. Saved levels are
    // stored under keys built from the id, and a shared id would make two upgrades move together.
    EXPECT_EQ(ids.size(), 5u);
    EXPECT_TRUE(asksForGems);
}

// A first session: the cheapest first upgrade after two or three blocks of the first type, and
// prices that outgrow it so later levels take real play.
TEST_F(PowerDataReader, TheFirstUpgradeComesAfterAFewBlocksAndLaterOnesCostMore) {
    auto power = PowerData::Load();
    auto blocks = ItemsData::Load();
    ASSERT_TRUE(power.Ok()) << power.Error().message;
    ASSERT_TRUE(blocks.Ok()) << blocks.Error().message;
    // Prices are divided by this amount below, so the second reward of the first block has to be
    // in the currency that upgrades cost.
    const float firstBlockPays = blocks->Items[0].resourcesToRecive[1].resourceAmount;

    // Starts above any expected price, so that the first upgrade replaces it.
    float cheapest = 1e30f;
    for (const auto& entry : power->upgradeData.properties) {
        const UpgradeProperty& p = entry.property;
        EXPECT_EQ(p.resourceTypeNeeded, ResourceType::Bill);
        const float first = p.upgradeCost();
        cheapest = std::min(cheapest, first);
        // Rounding up turns a price into whole blocks: a price of 1.2 times the pay takes 2
        // blocks. Even the cheapest upgrade must therefore cost more than one block pays.
        EXPECT_GE(std::ceil(first / firstBlockPays), 2) << p.Title;
        // Stops below the maximum because the body also reads level + 1. Each step has to be
        // strictly dearer, so two equal neighbouring prices fail.
        for (int level = p.defaultLevel; level < p.MaxLevel(); ++level) {
            EXPECT_GT(p.GetCostAtLevel(level + 1), p.GetCostAtLevel(level)) << p.Title;
        }
        // The last purchase is made from one level below the maximum, so this is the highest price
        // a player actually meets.
        EXPECT_GE(p.GetCostAtLevel(p.MaxLevel() - 1), 50 * first) << p.Title;
    }
    const float blocksForFirst = std::ceil(cheapest / firstBlockPays);
    EXPECT_GE(blocksForFirst, 2);
    EXPECT_LE(blocksForFirst, 3);
}

TEST_F(PowerDataReader, ValuesMatchTheFiguresTheUpgradeScreenShows) {
    auto data = PowerData::Load();
    ASSERT_TRUE(data.Ok()) << data.Error().message;
    const PowerUpgradeData& set = data->upgradeData;
    using T = PowerUpgradeData::PropertyType;
    // power level, 150 % + level, 0.1 % per level, 10 stamina per level, 1 per second per level
    for (int level = 1; level <= 5; ++level) {
        EXPECT_EQ(set.GetProperty(T::PichaxePower).GetValueAtLevel(level), level);
        EXPECT_EQ(set.GetProperty(T::SuperPichaxePower).GetValueAtLevel(level), 150 + level);
        // 0.1 has no exact binary form, so this figure is compared with a tolerance while the
        // whole numbers are compared exactly. At level 3 the five values are 3, 153, 0.3, 30 and
        // 3.
        EXPECT_FLOAT_EQ(set.GetProperty(T::SuperPichaxeProbability).GetValueAtLevel(level),
                        0.1f * level);
        EXPECT_EQ(set.GetProperty(T::Stamina).GetValueAtLevel(level), 10 * level);
        EXPECT_EQ(set.GetProperty(T::StaminaRecovery).GetValueAtLevel(level), level);
    }
}

TEST_F(PowerDataReader, BrokenCopiesNameTheFileAndTheField) {
    // A row holds a label, the JSON pointer to the damaged field, its replacement, and texts the
    // error must contain. The rows with nullopt expect the field to be reported as missing. Errors
    // spell the place with dots and bracketed indexes, so /properties/1/property becomes
    // properties[1].property.
    ExpectBreakagesNamed(
        "PowerData.json",
        {
            {"missing cost formula",
             "/upgradeData/properties/1/property/costFormulaType",
             std::nullopt,
             {"upgradeData.properties[1].property.costFormulaType", "missing"}},
            {"fraction in first-level costs",
             "/upgradeData/properties/0/property/firstLevelsCosts/2",
             2.5,
             {"upgradeData.properties[0].property.firstLevelsCosts[2]", "integer"}},
            {"unknown upgrade type",
             "/upgradeData/properties/2/type",
             "Speed",
             {"upgradeData.properties[2].type", "Speed"}},
            {"unknown special resource",
             "/upgradeData/properties/1/property/specialLevels/0/resourcesNeeded/0/ressourceType",
             "Coins",
             {"upgradeData.properties[1].property.specialLevels[0].resourcesNeeded[0]"
              ".ressourceType",
              "Coins"}},
            {"unknown requirement",
             "/upgradeData/properties/2/property/specialLevels/0/RequirementType",
             "Sometimes",
             {"specialLevels[0].RequirementType", "Sometimes"}},
            {"wrong type",
             "/upgradeData/properties/3/property/costMultiplier",
             "1.3",
             {"upgradeData.properties[3].property.costMultiplier", "number"}},
            {"an upgrade twice",
             "/upgradeData/properties/4/type",
             "Stamina",
             {"upgradeData.properties[4].type", "second definition of Stamina"}},
            {"missing set", "/upgradeData", std::nullopt, {"upgradeData", "missing"}},
        },
        [](const std::string& path) { return PowerData::Load(path); });
}

}  // namespace

namespace {

TEST_F(PowerDataReader, TheResourcesFolderGivesTheShippedAsset) {
    // Exactly one asset must be found under the root set by the fixture.
    EXPECT_EQ(engine::ResourceLoader<PowerData>::LoadAll().size(), 1u);
}

}  // namespace
