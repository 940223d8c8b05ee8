/*
 * Checks a weapon row's texts and buttons against the copies and the level held in the weapon
 * data, and what combining and selecting do to them. Panels share the fixture's WeaponData, which
 * SetData hands them and from which they fill their texts, so tests set amounts and levels before
 * calling Make. Combining is read back from both the data and the row, while selecting is followed
 * across two rows and the shown models.
 */
#include "game/ui/selection/weapon_property_panel.h"

#include "game/ui/selection/weapon_skin.h"
#include "tests/game/ui/shipped_data.h"

namespace {

class WeaponPanelTest : public ShippedDataFixture {
protected:
    WeaponPropertyPanel* Make(eWeaponType type) {
        engine::GameObject* go = engine::GameObject::Create("row");
        auto text = [&](const char* name) {
            return engine::GameObject::Create(name, &go->transform())
                ->AddComponent<engine::ui::Text>();
        };
        auto button = [&](const char* name) {
            return engine::GameObject::Create(name, &go->transform())
                ->AddComponent<engine::ui::Button>();
        };
        auto* panel = go->AddComponentWith<WeaponPropertyPanel>([&](WeaponPropertyPanel& p) {
            p._SelectButton = button("select");
            p._CombineButton = button("combine");
            p.SelectedText = text("selected");
            p.CombineText = text("combine text");
            p._WeaponName = text("name");
            p._WeaponDescription = text("desc");
            p._TotalWeaponTexts = text("total");
            p.LockPanel = engine::GameObject::Create("lock", &go->transform());
        });
        // Comes after the fields are wired, because it writes to the texts and buttons.
        panel->SetData(&weapons, nullptr, type);
        return panel;
    }
    // The type must be in the weapon list, as the result is dereferenced unchecked. The reference
    // is const, yet the amount and level setters can be called through it, so const here does not
    // mean the data stays unchanged.
    const WeaponTypes& Weapon(eWeaponType t) { return *weapons.GetItem(t); }
};

TEST_F(WeaponPanelTest, ThreeCopiesAtCostThreeCombineIntoOneLevel) {
    // A reference into the live data, so the level read after the click is the one that the click
    // wrote.
    const UpgradeProperty& m = Weapon(eWeaponType::Basic).PowerMulitplier;
    m.SetCurrentLevel(2);  // cost 2 + 1 = 3
    Weapon(eWeaponType::Basic).setPickaxeAmount(3);
    WeaponPropertyPanel* panel = Make(eWeaponType::Basic);
    EXPECT_EQ(panel->CombineText->text(), "Combine \n3/3");
    EXPECT_TRUE(panel->_CombineButton->interactable());
    // Spends all 3 copies and raises the level from 2 to 3. The next cost is then 3 + 1 = 4, so
    // the row reads 0/4 and the button goes off.
    panel->_CombineButton->Click();
    EXPECT_EQ(Weapon(eWeaponType::Basic).pickaxeAmount(), 0);
    EXPECT_EQ(m.CurrentLevel(), 3);
    EXPECT_EQ(panel->CombineText->text(), "Combine \n0/4");
    EXPECT_EQ(panel->_TotalWeaponTexts->text(), "x0");
    EXPECT_FALSE(panel->_CombineButton->interactable());
    // Compares the last five characters, the line break included, and leaves the wording before
    // them open. The description must be at least that long, or substr throws.
    EXPECT_EQ(
        panel->_WeaponDescription->text().substr(panel->_WeaponDescription->text().size() - 5),
        "\nx1.2");
}

TEST_F(WeaponPanelTest, CopiesCannotBeCombinedPastTheMaximumLevel) {
    const UpgradeProperty& m = Weapon(eWeaponType::Basic).PowerMulitplier;
    m.SetCurrentLevel(m.MaxLevel());
    // Plenty of copies, so that the maximum level is the one thing left to keep the button off.
    Weapon(eWeaponType::Basic).setPickaxeAmount(100);
    WeaponPropertyPanel* panel = Make(eWeaponType::Basic);
    EXPECT_FALSE(panel->_CombineButton->interactable());
    // Called directly, past the disabled button, to show that the method itself refuses and spends
    // no copies.
    panel->CombineItem();
    EXPECT_EQ(Weapon(eWeaponType::Basic).pickaxeAmount(), 100);
    EXPECT_EQ(m.CurrentLevel(), m.MaxLevel());
}

TEST_F(WeaponPanelTest, ALockedWeaponShowsAQuestionMarkAndNoSelect) {
    WeaponPropertyPanel* panel = Make(eWeaponType::Epic);
    EXPECT_EQ(panel->_WeaponDescription->text(), "?");
    EXPECT_TRUE(panel->LockPanel->activeSelf());
    // Select is off both for a locked weapon and for the one in use. The text tells them apart:
    // "Select" here, "Selected" for the weapon in use.
    EXPECT_FALSE(panel->_SelectButton->interactable());
    EXPECT_EQ(panel->SelectedText->text(), "Select");
}

TEST_F(WeaponPanelTest, SelectingSwitchesRowsAndTheShownModel) {
    // Gives Common a copy so that its row can be selected; Basic is the selection at the start.
    Weapon(eWeaponType::Common).setPickaxeAmount(1);
    WeaponPropertyPanel* basic = Make(eWeaponType::Basic);
    WeaponPropertyPanel* common = Make(eWeaponType::Common);
    engine::GameObject* models = engine::GameObject::Create("models");
    for (eWeaponType t : {eWeaponType::Basic, eWeaponType::Common}) {
        engine::GameObject::Create("model", &models->transform())
            ->AddComponentWith<WeaponSkin>([t](WeaponSkin& s) { s._WeaponType = t; });
    }
    // The models have to be children already, since SetRefs gathers them. The list follows the
    // order they were created in: index 0 is Basic and index 1 is Common.
    auto* skins =
        models->AddComponentWith<WeaponSkinSelection>([](WeaponSkinSelection& s) { s.SetRefs(); });
    ASSERT_EQ(skins->_AllWeaponSkin.size(), 2u);
    EXPECT_TRUE(skins->_AllWeaponSkin[0]->gameObject().activeSelf());
    EXPECT_EQ(basic->SelectedText->text(), "Selected");
    common->_SelectButton->Click();
    // Lets the press finish. The Basic row and the models are never called by the test, so they
    // must follow the change of selection by themselves.
    Frames(10);
    EXPECT_EQ(basic->SelectedText->text(), "Select");
    EXPECT_EQ(common->SelectedText->text(), "Selected");
    EXPECT_FALSE(skins->_AllWeaponSkin[0]->gameObject().activeSelf());
    EXPECT_TRUE(skins->_AllWeaponSkin[1]->gameObject().activeSelf());
}

TEST_F(WeaponPanelTest, CombiningTheSelectedWeaponKeepsSelectOff) {
    Weapon(eWeaponType::Basic).setPickaxeAmount(5);
    WeaponPropertyPanel* panel = Make(eWeaponType::Basic);
    panel->_CombineButton->Click();
    // Combining refreshes the row, and that must not turn Select back on for the weapon already in
    // use.
    EXPECT_FALSE(panel->_SelectButton->interactable());
    EXPECT_EQ(panel->SelectedText->text(), "Selected");
}

}  // namespace
