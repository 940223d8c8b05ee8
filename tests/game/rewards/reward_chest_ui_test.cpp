/*
 * Drives a chest button whose fill and label follow the open percentage kept in StorageManager. A
 * test may set the stored value first, then builds the widget with Make, runs ten frames and reads
 * what the button, image, text and alert show. The store is the shared state: destroyed blocks add
 * to it, and a click on a full chest empties it.
 */
#include "game/rewards/reward_chest_ui.h"

#include "game/blocks/cube_spawner.h"
#include "game/persistence/storage_manager.h"
#include "game/ui/ui_manager.h"
#include "tests/game/ui/screen_fixture.h"

namespace {

class RewardChestUITest : public ScreenFixture {
protected:
    RewardChestUITest() {
        engine::GameObject::Create("storage")->AddComponent<StorageManager>();
        chestScreen = AddMenu(eScreen::RewardWeaponChestScreen);
    }
    // Builds the children first and hands them over in the AddComponentWith callback, so the
    // returned chest has its five fields set.
    RewardChestUI* Make() {
        engine::GameObject* go = engine::GameObject::Create("chest button");
        auto* button = go->AddComponent<engine::ui::Button>();
        auto* fill =
            engine::GameObject::Create("fill", &go->transform())->AddComponent<engine::ui::Image>();
        fill->SetFillAmount(0.f);
        auto* text =
            engine::GameObject::Create("pct", &go->transform())->AddComponent<engine::ui::Text>();
        auto* alert = engine::GameObject::Create("alert", &go->transform());
        return go->AddComponentWith<RewardChestUI>([&](RewardChestUI& c) {
            c._Button = button;
            c._FillAmount = fill;
            c._PercentageText = text;
            c._alertButton = alert;
            // A flat curve: whatever point of it is read, a destroyed block is worth 0.25 of a
            // chest.
            c._amountToIncrease = engine::AnimationCurve::Constant(0.f, 10.f, 0.25f);
        });
    }
    StorageManager& Store() { return *StorageManager::Instance(); }
    ScreenBase* chestScreen = nullptr;
};

// 0.995 is 99.5 percent, which rounding to the nearest would show as 100% on a chest that cannot
// be opened yet; the label has to round down.
TEST_F(RewardChestUITest, JustShortOfFullReadsNinetyNinePercent) {
    Store().SetChestOpenPercentage(0.995f);
    RewardChestUI* chest = Make();
    Frames(10);
    EXPECT_EQ(chest->_PercentageText->text(), "99%");
    EXPECT_TRUE(chest->_PercentageText->gameObject().activeSelf());
    EXPECT_FALSE(chest->_Button->interactable());
    EXPECT_FALSE(chest->_alertButton->activeSelf());
}

TEST_F(RewardChestUITest, AnOverfullChestShowsFullAndOpensBackToZero) {
    Store().SetChestOpenPercentage(1.7f);
    RewardChestUI* chest = Make();
    Frames(10);
    EXPECT_FLOAT_EQ(chest->_FillAmount->fillAmount(), 1.f);
    EXPECT_FALSE(chest->_PercentageText->gameObject().activeSelf());
    EXPECT_TRUE(chest->_Button->interactable());
    EXPECT_TRUE(chest->_alertButton->activeSelf());
    chest->_Button->Click();
    EXPECT_TRUE(Active(chestScreen));
    // Opening takes the store to 0 and not to the 0.7 left over from 1.7; the surplus is dropped.
    EXPECT_FLOAT_EQ(Store().ChestOpenPercentage(), 0.f);
    // No frame has run since the click, so the image must be emptied during the click itself.
    EXPECT_FLOAT_EQ(chest->_FillAmount->fillAmount(), 0.f);
    EXPECT_EQ(Store().ChestValue(), 1);
    Frames(10);
    EXPECT_FALSE(chest->_Button->interactable());
}

TEST_F(RewardChestUITest, EveryDestroyedBlockAddsTheCurvesShare) {
    RewardChestUI* chest = Make();
    CubeSpawner::OnBlockDestroyed.Raise();
    CubeSpawner::OnBlockDestroyed.Raise();
    Frames(10);
    EXPECT_FLOAT_EQ(Store().ChestOpenPercentage(), 0.5f);
    EXPECT_EQ(chest->_PercentageText->text(), "50%");
    // An inactive chest must stop listening: a third share would have made the store 0.75.
    chest->gameObject().SetActive(false);
    CubeSpawner::OnBlockDestroyed.Raise();
    EXPECT_FLOAT_EQ(Store().ChestOpenPercentage(), 0.5f);
}

}  // namespace
