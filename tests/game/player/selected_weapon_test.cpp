/*
 * Checks that the weapon lookups read the grade marked as selected, and that they fall back to a
 * multiplier of 1 when there is no weapon data.
 */
#include "game/player/selected_weapon.h"

#include "tests/game/player/one_tap_scene.h"

namespace {

TEST(SelectedWeapon, WithoutWeaponsTheAttackUsesOneAndTheFirstEffect) {
    DataManager::Initialize(nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(SelectedWeaponMultiplier(), 1.f);
    EXPECT_EQ(SelectedWeaponHitEffect(), ePoolItem::AxeExplode_FX);
}

class SelectedWeaponTest : public OneTapFixture {};

TEST_F(SelectedWeaponTest, ReadsTheCurrentValueOfTheSelectedGrade) {
    // The first weapon is deselected before the third is selected, so just one of the two carries
    // the mark.
    weapons->Items[0].setIsSelected(false);
    weapons->Items[2].setIsSelected(true);
    weapons->Items[2].PowerMulitplier.SetCurrentLevel(3);
    EXPECT_FLOAT_EQ(SelectedWeaponMultiplier(), weapons->Items[2].PowerMulitplier.currentValue());
    EXPECT_GT(SelectedWeaponMultiplier(), weapons->Items[0].PowerMulitplier.currentValue());
}

}  // namespace
