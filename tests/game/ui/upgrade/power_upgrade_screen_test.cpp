/*
 * Opens and closes the upgrade screen through the menu manager and checks the panels it builds
 * from the shared upgrade set. Opening makes one panel for each entry and closing removes them, so
 * tests fetch panels from activeProperties after ShowScreen. A purchase starts with a click on a
 * panel, ends some frames later or when the screen closes, and then makes the screen recheck its
 * other panels. Closing also compares the player's global power with the Power balance and
 * announces a gain.
 */
#include "game/ui/upgrade/power_upgrade_screen.h"

#include "engine/core/object_template.h"
#include "game/ui/hud_manager.h"
#include "game/ui/upgrade/power_upgrade_extensions.h"
#include "tests/game/ui/upgrade/upgrade_fixture.h"

namespace {

// A screen over two upgrades. The base fixture adds PichaxePower at 50 and this one adds Stamina
// at 10, so the tests find them as activeProperties[0] and [1], in the order of the data.
class UpgradeScreenTest : public UpgradeFixture {
protected:
    UpgradeScreenTest() {
        Add(PowerPropertyType::Stamina, 10.f);
        panelTemplate.name = "panel";
        // Runs for each panel the screen makes. It wires a button and a level label and leaves the
        // other controls of the panel unset.
        panelTemplate.build = [this](engine::GameObject& root) {
            auto* button = engine::GameObject::Create("buy", &root.transform())
                               ->AddComponent<engine::ui::Button>();
            root.AddComponentWith<PowerUpgradePropertyPanel>([&](auto& p) {
                p.buttonUpgrade = button;
                p.Level = Label(&root, "level");
            });
        };
        screen = AddMenu<PowerUpgradeScreen>(eScreen::PowerUpgradeScreen);
        // The screen points at the fixture's set, so a test that changes set changes what the next
        // build of the panels reads. This wiring is done before any test shows the screen.
        screen->_data = &set;
        screen->propertyPanelTemplate = &panelTemplate;
        screen->propertyContainer = engine::GameObject::Create("list", &screen->transform());
        screen->_Title = Label(&screen->gameObject(), "title");
    }

    // The screen keeps a pointer to this template, so it is a member and not a local of the
    // constructor.
    engine::ObjectTemplate panelTemplate;
    PowerUpgradeScreen* screen = nullptr;
};

TEST_F(UpgradeScreenTest, EveryOpeningRebuildsOnePanelPerUpgrade) {
    int refreshed = 0;
    screen->OnManagerDataRefreshed.Subscribe([&] { ++refreshed; });
    manager->ShowScreen(eScreen::PowerUpgradeScreen, false);
    ASSERT_EQ(screen->activeProperties.size(), 2u);
    EXPECT_EQ(screen->activeProperties[1]->type, PowerPropertyType::Stamina);
    EXPECT_EQ(screen->_Title->text(), "Upgrades");
    EXPECT_EQ(refreshed, 1);
    manager->HideScreen(eScreen::PowerUpgradeScreen, false);
    EXPECT_TRUE(screen->activeProperties.empty());
    manager->ShowScreen(eScreen::PowerUpgradeScreen, false);
    // Two again and not four: the closing emptied the list before this opening filled it.
    EXPECT_EQ(screen->activeProperties.size(), 2u);
}

TEST_F(UpgradeScreenTest, ClosingDuringAPressSettlesItAtOnce) {
    // Pays for one level at 50 and leaves 5.
    ResourcesManager::SetAmount(ResourceType::Bill, 55.f);
    manager->ShowScreen(eScreen::PowerUpgradeScreen, false);
    screen->activeProperties[0]->buttonUpgrade->Click();
    manager->HideScreen(eScreen::PowerUpgradeScreen, false);
    // No frame has run since the click, so the payment must have been made by the closing itself.
    EXPECT_FLOAT_EQ(ResourcesManager::AvailableAmount(ResourceType::Bill), 5.f);
    EXPECT_EQ(First().CurrentLevel(), 2);
    // Passes the time at which the press would have ended on its own.
    Frames(10);
    EXPECT_EQ(First().CurrentLevel(), 2);  // paid once
}

TEST_F(UpgradeScreenTest, AnUpgradeIsAnnouncedAndRechecksTheOtherPanels) {
    // Enough for either upgrade, 50 or 10, but not for both. Buying the first leaves 5, which has
    // to lock the Stamina button although nobody touched that panel.
    ResourcesManager::SetAmount(ResourceType::Bill, 55.f);
    manager->ShowScreen(eScreen::PowerUpgradeScreen, false);
    PowerUpgradePropertyPanel* stamina = screen->activeProperties[1].get();
    EXPECT_TRUE(stamina->buttonUpgrade->interactable());
    screen->activeProperties[0]->buttonUpgrade->Click();
    // The announcement and the recheck come with the payment, at the end of the press.
    Frames(10);
    EXPECT_TRUE(log.Has("Manager detected PichaxePower upgrade"));
    EXPECT_FALSE(stamina->buttonUpgrade->interactable());  // 5 left, 10 needed
}

// Closing with a gain of global power announces it, then sends it as one icon.
TEST_F(UpgradeScreenTest, ClosingWithAGainOfPowerAnnouncesItAsTheIconLeaves) {
    engine::GameObject* note = engine::GameObject::Create("notification");
    auto* notification = note->AddComponentWith<Notification>(
        [&](Notification& n) { n._Description = note->AddComponent<engine::ui::Text>(); });
    // Must be in place before the screen closes, because the message is read back from this
    // object's text.
    HudManager::Instance()->_Notification = notification;
    // Exactly the price of Stamina.
    ResourcesManager::SetAmount(ResourceType::Bill, 10.f);
    manager->ShowScreen(eScreen::PowerUpgradeScreen, false);
    screen->activeProperties[1]->buttonUpgrade->Click();  // Stamina, which raises the power
    Frames(10);
    // Read after the purchase has settled. The message at closing has to carry this whole figure.
    const int gain = Player::Instance()->GlobalPower();
    ASSERT_GT(gain, 0);
    manager->HideScreen(eScreen::PowerUpgradeScreen, false);
    EXPECT_EQ(notification->_Description->text(), "Power Added " + std::to_string(gain));

    // Nothing to settle: no message.
    notification->_Description->SetText("");
    // The Power balance now equals the global power, so closing finds a difference of 0. The text
    // was blanked first, so the message from the earlier closing cannot be mistaken for a new one.
    ResourcesManager::SetAmount(ResourceType::Power, static_cast<float>(gain));
    manager->ShowScreen(eScreen::PowerUpgradeScreen, false);
    manager->HideScreen(eScreen::PowerUpgradeScreen, false);
    EXPECT_EQ(notification->_Description->text(), "");
}

TEST_F(UpgradeScreenTest, UpdatingAllPanelsRebuildsThemFromTheData) {
    int refreshed = 0;
    screen->OnManagerDataRefreshed.Subscribe([&] { ++refreshed; });
    manager->ShowScreen(eScreen::PowerUpgradeScreen, false);
    // A Ref turns false once its object is destroyed, which lets the last check see that the old
    // panel went. A plain pointer could not tell.
    engine::Ref<PowerUpgradePropertyPanel> old = screen->activeProperties[0];
    EXPECT_EQ(old->Level->text(), "Level 1");
    // Changes the level behind the panel's back, without a click, so the label can show "Level 2"
    // only after a rebuild from the data.
    set.upgradeData.IncreasePropertyLevel(PowerPropertyType::PichaxePower);  // data changed
    PowerUpgradeExtensions::UpdateAllPropertyPanels(screen);
    ASSERT_EQ(screen->activeProperties.size(), 2u);
    EXPECT_NE(screen->activeProperties[0].get(), old.get());
    EXPECT_EQ(screen->activeProperties[0]->Level->text(), "Level 2");
    // One refresh from the opening and one from the update.
    EXPECT_EQ(refreshed, 2);
    // The old panels are required to be gone only once a frame has passed.
    Frame();
    EXPECT_FALSE(old) << "the old panels are gone";
    PowerUpgradeExtensions::UpdateAllPropertyPanels(nullptr);  // no screen, nothing
}

}  // namespace
