#include "game/ui/upgrade/power_upgrade_screen.h"

#include "engine/core/object_template.h"
#include "tests/game/ui/upgrade/upgrade_fixture.h"

namespace {

class UpgradeScreenTest : public UpgradeFixture {
protected:
    UpgradeScreenTest() {
        Add(PowerPropertyType::Stamina, 10.f);
        panelTemplate.name = "panel";
        panelTemplate.build = [this](engine::GameObject& root) {
            auto* button = engine::GameObject::Create("buy", &root.transform())
                               ->AddComponent<engine::ui::Button>();
            root.AddComponentWith<PowerUpgradePropertyPanel>([&](auto& p) {
                p.buttonUpgrade = button;
                p.Level = Label(&root, "level");
            });
        };
        screen = AddMenu<PowerUpgradeScreen>(eScreen::PowerUpgradeScreen);
        screen->_data = &set;
        screen->propertyPanelTemplate = &panelTemplate;
        screen->propertyContainer = engine::GameObject::Create("list", &screen->transform());
        screen->_Title = Label(&screen->gameObject(), "title");
    }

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
    EXPECT_EQ(screen->activeProperties.size(), 2u);
}

TEST_F(UpgradeScreenTest, ClosingDuringAPressSettlesItAtOnce) {
    ResourcesManager::SetAmount(ResourceType::Bill, 55.f);
    manager->ShowScreen(eScreen::PowerUpgradeScreen, false);
    screen->activeProperties[0]->buttonUpgrade->Click();
    manager->HideScreen(eScreen::PowerUpgradeScreen, false);
    EXPECT_FLOAT_EQ(ResourcesManager::AvailableAmount(ResourceType::Bill), 5.f);
    EXPECT_EQ(First().CurrentLevel(), 2);
    Frames(10);
    EXPECT_EQ(First().CurrentLevel(), 2);  // paid once
}

TEST_F(UpgradeScreenTest, AnUpgradeIsAnnouncedAndRechecksTheOtherPanels) {
    ResourcesManager::SetAmount(ResourceType::Bill, 55.f);
    manager->ShowScreen(eScreen::PowerUpgradeScreen, false);
    PowerUpgradePropertyPanel* stamina = screen->activeProperties[1].get();
    EXPECT_TRUE(stamina->buttonUpgrade->interactable());
    screen->activeProperties[0]->buttonUpgrade->Click();
    Frames(10);
    EXPECT_TRUE(log.Has("Manager detected PichaxePower upgrade"));
    EXPECT_FALSE(stamina->buttonUpgrade->interactable());  // 5 left, 10 needed
}

}  // namespace
