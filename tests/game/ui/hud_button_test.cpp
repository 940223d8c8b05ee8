/*
 * Drives HUD buttons through real clicks and game events, then looks at which screen opened, which
 * listeners ran and whether the notification dot is lit. Make builds a button object with a dot
 * under it, and ButtonOf fetches the clickable component for a test to press. Dot tests raise
 * static events or change resources and expect the dot to follow at once, mostly with no frame in
 * between. The listeners belong to active buttons, so several tests switch the object off and on
 * to see what is dropped or doubled.
 */
#include "game/ui/hud_button.h"

#include "engine/ui/button.h"
#include "game/progression/power_upgrade_events.h"
#include "game/ui/ui_manager.h"
#include "tests/game/ui/shipped_data.h"

namespace {

class HudButtonTest : public ShippedDataFixture {
protected:
    // The Button component goes on before T, because a HudButton added to an object without one
    // logs a warning. The dot is only created here: a test that needs it must assign it to
    // _notificationAlert itself.
    template <class T = HudButton>
    T* Make(HudButton::ButtonType type) {
        engine::GameObject* go = engine::GameObject::Create("button");
        go->AddComponent<engine::ui::Button>();
        dot = engine::GameObject::Create("dot", &go->transform());
        return go->AddComponentWith<T>([type](T& b) {
            b.m_ButtonType = type;
            b.m_ScreenToShow = eScreen::WeaponSelectionScreen;
        });
    }
    engine::ui::Button& ButtonOf(HudButton* b) {
        return *b->gameObject().GetComponent<engine::ui::Button>();
    }

    engine::GameObject* dot = nullptr;
};

TEST_F(HudButtonTest, ACustomButtonOnlyTellsItsListeners) {
    ScreenBase* screen = AddMenu(eScreen::WeaponSelectionScreen);
    HudButton* button = Make(HudButton::ButtonType::custom);
    int raised = 0;
    button->OnButtonClickedEvent.Subscribe([&] { ++raised; });
    ButtonOf(button).Click();
    EXPECT_EQ(raised, 1);
    // Make gives custom buttons a screen to show as well, so a closed screen proves that the type
    // decides, not an unset field.
    EXPECT_FALSE(Active(screen));
    EXPECT_TRUE(effects.lines.empty());
}

TEST_F(HudButtonTest, OneTimeListenersRunOnceInOrderAndDeactivationDropsThem) {
    HudButton* button = Make(HudButton::ButtonType::custom);
    std::vector<int> ran;
    button->AddOneTimeListener([&] {
        ran.push_back(1);
        // Added while the click is still running its listeners, so it has to wait: the first click
        // gives {1, 2}, without a 3.
        button->AddOneTimeListener([&] { ran.push_back(3); });  // for the next click
    });
    // A null listener must be accepted and passed over without stopping the ones after it.
    button->AddOneTimeListener(nullptr);
    button->AddOneTimeListener([&] { ran.push_back(2); });
    ButtonOf(button).Click();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    // Listener 3 is still waiting at this point. Deactivation throws it away, so the next click
    // leaves the list at {1, 2}.
    button->gameObject().SetActive(false);
    button->gameObject().SetActive(true);
    ButtonOf(button).Click();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(HudButtonTest, ReactivationLeavesOneClickHandler) {
    ScreenBase* screen = AddMenu(eScreen::WeaponSelectionScreen);
    HudButton* button = Make(HudButton::ButtonType::showScreen);
    // Switching off must undo the click subscription made while active. Otherwise the second
    // activation would add another and one click would open the screen twice.
    button->gameObject().SetActive(false);
    button->gameObject().SetActive(true);
    ButtonOf(button).Click();
    EXPECT_TRUE(Active(screen));
    EXPECT_EQ(effects.lines.size(), 2u);  // opened once
}

TEST_F(HudButtonTest, TheWeaponButtonOpensItsScreenAndThenHidesItsDot) {
    AddMenu(eScreen::WeaponSelectionScreen);
    auto* button = Make<HUDWeaponButton>(HudButton::ButtonType::showScreen);
    button->_notificationAlert = dot;
    dot->SetActive(false);
    WeaponData::OnItemAdded.Raise(eWeaponType::Rare);
    EXPECT_TRUE(dot->activeSelf());
    bool dotWhenOpened = false;
    // Opening the screen changes the game state, so this handler samples the dot in the middle of
    // the click. It must still be lit there and go out only once the screen has opened.
    auto token = GameManager::OnGameStateChange.Subscribe(
        [&](GameStates) { dotWhenOpened = dot->activeSelf(); });
    ButtonOf(button).Click();
    // The event is static and the handler captures locals by reference, so it must not outlive
    // this test.
    GameManager::OnGameStateChange.Unsubscribe(token);
    EXPECT_TRUE(dotWhenOpened);
    EXPECT_FALSE(dot->activeSelf());
}

TEST_F(HudButtonTest, TheStagesDotFollowsUnlocksAndSelections) {
    auto* button = Make<HUDStagesButton>(HudButton::ButtonType::custom);
    button->_notificationAlert = dot;
    ItemsData::OnItemUnlock.Raise(ItemType::Stone);
    EXPECT_TRUE(dot->activeSelf());
    ItemsData::OnItemSelect.Raise(ItemType::Stone);
    EXPECT_FALSE(dot->activeSelf());
    button->gameObject().SetActive(false);
    ItemsData::OnItemUnlock.Raise(ItemType::Iron);  // missed while inactive
    button->gameObject().SetActive(true);
    EXPECT_FALSE(dot->activeSelf());
}

TEST_F(HudButtonTest, TheUpgradeDotShowsWhetherAnythingCanBeBought) {
    engine::GameObject::Create("resources")->AddComponent<ResourcesManager>();
    auto* button = Make<UpgradeHUDButton>(HudButton::ButtonType::custom);
    button->_notificationAlert = dot;
    Frame();
    EXPECT_FALSE(dot->activeSelf());
    ResourcesManager::AddResources(ResourceType::Bill, 1e6f);
    EXPECT_TRUE(dot->activeSelf());
    // The dot has to follow the balance down as well as up, not just latch on when money arrives.
    ResourcesManager::SetAmount(ResourceType::Bill, 0.f);
    EXPECT_FALSE(dot->activeSelf());
}

// Levels at their maximum cannot be bought: money to spare lights the dot only while some
// upgrade has a level left, and buying the last one puts it out.
TEST_F(HudButtonTest, TheUpgradeDotIsOffWhenEveryUpgradeIsAtItsMaximum) {
    engine::GameObject::Create("resources")->AddComponent<ResourcesManager>();
    PowerUpgradeData& set = power.upgradeData;
    for (const PowerUpgradeDataProperties& entry : set.properties)
        entry.property.SetCurrentLevel(entry.property.MaxLevel() - 1);
    auto* button = Make<UpgradeHUDButton>(HudButton::ButtonType::custom);
    button->_notificationAlert = dot;
    Frame();
    // So much money that the price never decides the result. Only the levels left can put the dot
    // out.
    ResourcesManager::AddResources(ResourceType::Bill, 1e30f);
    EXPECT_TRUE(dot->activeSelf()) << "one level left on each";
    for (const PowerUpgradeDataProperties& entry : set.properties) {
        // With several upgrades one level short, finishing one must leave the dot lit for the
        // others.
        ASSERT_TRUE(dot->activeSelf()) << "before the last level of " << entry.property.Title;
        // As a purchase does it: pay first, then raise the level and announce it.
        ResourcesManager::RemoveResources(ResourceType::Bill, 1);
        // The payment above is made while this level is still unsold, so a dot refreshed by the
        // payment alone would stay lit. It can go out only after the level has risen.
        set.IncreasePropertyLevel(entry.type);
        PowerUpgradeEvents::TriggerPropertyUpgraded(entry.type);
    }
    EXPECT_FALSE(dot->activeSelf()) << "every upgrade at its maximum";
    // A change of balance makes the dot decide again, and with no level left it must stay off.
    ResourcesManager::AddResources(ResourceType::Bill, 1e30f);
    EXPECT_FALSE(dot->activeSelf());
}

TEST_F(HudButtonTest, AButtonWithoutButtonComponentWarns) {
    engine::GameObject::Create("bare")->AddComponent<HudButton>();
    EXPECT_TRUE(log.Has("No button component in the object"));
}

}  // namespace
