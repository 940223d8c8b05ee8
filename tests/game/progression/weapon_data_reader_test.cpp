/*
 * Loads the weapon definitions from the source tree's assets and checks both the values found
 * there and the errors given for damaged copies. The fixture sets the asset root before each test
 * and resets it afterwards, so other tests keep their own root. One test walks the loaded grades
 * in table order, another breaks a single field per row and compares the error text, and the last
 * counts the assets the resource loader finds.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/io/paths.h"
#include "engine/prefs/prefs.h"
#include "game/progression/weapon_data.h"
#include "tests/game/progression/broken_copy.h"

namespace {

class WeaponDataReader : public ::testing::Test {
protected:
    WeaponDataReader() { engine::Paths::SetAssetRoot(std::string(CLEAVE_SOURCE_DIR) + "/assets"); }
    ~WeaponDataReader() override { engine::Paths::ResetAssetRoot(); }
    engine::ScopedPreferenceStore store;
};

TEST_F(WeaponDataReader, TheShippedGradesStrengthenByGrade) {
    auto data = WeaponData::Load();
    ASSERT_TRUE(data.Ok()) << data.Error().message;
    ASSERT_EQ(data->TotalItems(), 7);
    std::set<std::string> ids;
    // Records are matched to kWeaponTypeNames by position, so the order of the entries in the
    // asset matters as well as their names.
    for (std::size_t i = 0; i < kWeaponTypeNames.size(); ++i) {
        const WeaponTypes& weapon = data->Items[i];
        EXPECT_EQ(weapon.name, kWeaponTypeNames[i].name);
        EXPECT_EQ(weapon.unlockByDefault, i == 0) << weapon.name;
        EXPECT_EQ(weapon.selectedByDefault, i == 0) << weapon.name;
        ids.insert(weapon.PowerMulitplier.uniqueID);
        const UpgradeProperty& m = weapon.PowerMulitplier;
        // combining costs whole copies, rising with every level
        for (int level = m.defaultLevel; level < m.MaxLevel(); ++level) {
            const float cost = m.GetCostAtLevel(level);
            EXPECT_GE(cost, 1) << weapon.name;
            EXPECT_EQ(cost, std::floor(cost)) << weapon.name;
            // The last pass reaches MaxLevel() through level + 1, so the top level needs a cost
            // and a value too, each above those of the level before.
            EXPECT_GT(m.GetCostAtLevel(level + 1), cost) << weapon.name;
            EXPECT_GT(m.GetValueAtLevel(level + 1), m.GetValueAtLevel(level)) << weapon.name;
        }
        if (i == 0) continue;
        // Grades are compared only at level 1 and at their own top levels; the levels between may
        // overlap with those of the grade before.
        const UpgradeProperty& before = data->Items[i - 1].PowerMulitplier;
        EXPECT_GT(m.GetValueAtLevel(1), before.GetValueAtLevel(1)) << weapon.name;
        EXPECT_GT(m.GetValueAtLevel(m.MaxLevel()), before.GetValueAtLevel(before.MaxLevel()));
    }
    // A repeated identity would collapse in the set and leave fewer than seven.
    EXPECT_EQ(ids.size(), 7u);
    EXPECT_EQ(data->GetSelectedWeapon()->name, "Basic");
    EXPECT_EQ(data->Items[0].PowerMulitplier.currentValue(), 1);
}

TEST_F(WeaponDataReader, BrokenCopiesNameTheFileAndTheField) {
    // A row holds a label, the path of the field to change, its new value and the texts the error
    // must contain; std::nullopt stands for taking the entry out. The shared identity is item 0's
    // own, so the error is expected at the later holder, item 1.
    ExpectBreakagesNamed(
        "WeaponData.json",
        {
            {"missing identity",
             "/Items/0/PowerMulitplier/uniqueID",
             std::nullopt,
             {"Items[0].PowerMulitplier.uniqueID", "missing"}},
            {"empty identity",
             "/Items/2/PowerMulitplier/uniqueID",
             "",
             {"Items[2].PowerMulitplier.uniqueID", "identity"}},
            {"shared identity",
             "/Items/1/PowerMulitplier/uniqueID",
             "a2668497-6db7-4393-9a11-4640eb31ec39",
             {"Items[1].PowerMulitplier", "already used by Items[0].PowerMulitplier"}},
            {"wrong type", "/Items/3/unlockByDefault", 1, {"Items[3].unlockByDefault", "found 1"}},
            {"unknown formula",
             "/Items/2/PowerMulitplier/valueFormulaType",
             "Linear",
             {"Items[2].PowerMulitplier.valueFormulaType", "Linear"}},
            {"unknown effect",
             "/Items/4/ParticleHitEffect",
             "Sparks",
             {"Items[4].ParticleHitEffect", "Sparks"}},
            {"missing multiplier",
             "/Items/5/PowerMulitplier",
             std::nullopt,
             {"Items[5].PowerMulitplier", "missing"}},
            {"a grade without record",
             "/Items/6",
             std::nullopt,
             {"Items", "no definition of Ultra"}},
            {"maximum below the start",
             "/Items/0/PowerMulitplier/defaultMaxLevel",
             0,
             {"Items[0].PowerMulitplier.defaultMaxLevel", "at least defaultLevel"}},
        },
        [](const std::string& path) { return WeaponData::Load(path); });
}

}  // namespace

namespace {

TEST_F(WeaponDataReader, TheResourcesFolderGivesTheShippedAsset) {
    EXPECT_EQ(engine::ResourceLoader<WeaponData>::LoadAll().size(), 1u);
}

}  // namespace
