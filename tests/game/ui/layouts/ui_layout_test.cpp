/*
 * Builds the whole UI with BuildUi and plays it as a user would: pressing HUD buttons, closing
 * screens, starting a challenge, opening the chest. The fixture prepares the storage, the game
 * state and an emptied screen manager first, and BuildUi returns the pointers the tests work with.
 * Screens open and close over time, so steps are followed by enough frames for the animations to
 * end. Other tests ask the canvas system what is drawn, in which order and what lies under a
 * point, to check taps, layering and fit on several screen sizes.
 */
#include "game/ui/layouts/ui_layout.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "game/blocks/block_health_bar.h"
#include "game/challenges/challenge_screen.h"
#include "game/challenges/challenge_ui_button.h"
#include "game/challenges/timer_challenge.h"
#include "game/persistence/storage_manager.h"
#include "game/rewards/reward_chest_ui.h"
#include "game/ui/hud_button.h"
#include "game/ui/hud_manager.h"
#include "game/ui/screen_manager.h"
#include "game/ui/selection/selection_screens.h"
#include "game/ui/ui_manager.h"
#include "game/ui/upgrade/power_upgrade_screen.h"
#include "tests/game/ui/shipped_data.h"

namespace {

class UiLayoutTest : public ShippedDataFixture {
protected:
    UiLayoutTest() {
        engine::GameObject::Create("storage")->AddComponent<StorageManager>();
        // Opening a screen pauses the game and closing it resumes, so the tests need a running
        // game to begin with.
        game->SetGameState(GameStates::Playing);
        // The fixture's own screen manager stands in for the scene's.
        manager->canvasScreenGroups.clear();
        // Both lists must be empty before BuildUi, so that no group of the fixture's own screens
        // is left beside the built ones.
        manager->canvasScreenGroupsGameSate.clear();
        ui = layouts::BuildUi();
        Frame();
    }
    // Inactive children are searched too. Gives the first match, or null when the name is unknown,
    // so callers assert on the result before clicking.
    engine::ui::Button* HudButtonNamed(const char* name) {
        std::vector<HudButton*> all;
        ui.hudCanvas->GetComponentsInChildren<HudButton>(all, true);
        for (HudButton* b : all) {
            if (b->gameObject().name() == name) return b->m_Button.get();
        }
        return nullptr;
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const engine::LogLine& line : log.Lines()) {
            if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
        }
        return errors;
    }

    layouts::UiLayout ui;
};

TEST_F(UiLayoutTest, TheHudIsWiredToItsManagers) {
    EXPECT_EQ(ui.screens, manager);
    EXPECT_EQ(ui.hud->GetBlockHealthBar(), ui.healthBar);
    EXPECT_NE(ui.hud->Notification(), nullptr);
    FlyingReward& coins = ui.hud->CoinController();
    EXPECT_NE(coins._coinHolderInGame.get(), nullptr);
    EXPECT_NE(coins._GemHolderInGame.get(), nullptr);
    EXPECT_NE(coins._XPHolderInGame.get(), nullptr);
    EXPECT_NE(coins._ThunderHolderInGame.get(), nullptr);
    EXPECT_NE(coins._onScreenRectTransform.get(), nullptr);
    // The menu canvas starts switched off. Opening a screen turns it on, and closing the last one
    // turns it off again.
    EXPECT_FALSE(ui.menuCanvas->activeSelf());
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    ASSERT_NE(ui.hud->GetHUD(eHud::Resources), nullptr);
    ui.hud->HideHUD(eHud::Settings);
    EXPECT_FALSE(ui.hud->GetHUD(eHud::Settings)->gameObject().activeSelf());
}

TEST_F(UiLayoutTest, EachHudButtonOpensItsScreenWhichClosesAgain) {
    struct Case {
        const char* button;
        ScreenBase* screen;
        engine::ui::Button* close;
    };
    // These pointers come from the built layout, so each case ties the name of a HUD button to the
    // very screen and close button it should lead to.
    const Case cases[] = {{"Upgrade", ui.upgradeScreen, ui.upgradeScreen->_closeButton.get()},
                          {"Blocks", ui.blockScreen, ui.blockScreen->_closeButton.get()},
                          {"Weapons", ui.weaponScreen, ui.weaponScreen->_closeButton.get()}};
    for (const Case& c : cases) {
        engine::ui::Button* button = HudButtonNamed(c.button);
        ASSERT_NE(button, nullptr) << c.button;
        button->Click();
        EXPECT_TRUE(Active(c.screen)) << c.button;
        EXPECT_TRUE(ui.menuCanvas->activeSelf());
        EXPECT_EQ(game->GameState(), GameStates::Paused);
        // Thirty frames are half a second, enough for the opening to finish before the close
        // button is pressed.
        Frames(30);
        c.close->Click();
        Frames(30);
        EXPECT_FALSE(Active(c.screen)) << c.button;
        EXPECT_FALSE(ui.menuCanvas->activeSelf());
        // Also the starting condition for the next case, which expects its own click to pause a
        // running game.
        EXPECT_EQ(game->GameState(), GameStates::Playing);
    }
}

TEST_F(UiLayoutTest, ListScreensShowOneRowPerDefinition) {
    UIManager::Instance()->ShowScreen(eScreen::PowerUpgradeScreen, false);
    // The rows must be there as soon as the screen is shown, with no frame run. The expected count
    // comes from the data, so adding a definition needs no change here.
    EXPECT_EQ(ui.upgradeScreen->activeProperties.size(), power.upgradeData.properties.size());
    UIManager::Instance()->ShowScreen(eScreen::ItemSelectionScreen, false);
    EXPECT_EQ(ui.blockScreen->activeProperties.size(), items.Items.size());
    UIManager::Instance()->ShowScreen(eScreen::WeaponSelectionScreen, false);
    EXPECT_EQ(ui.weaponScreen->activeProperties.size(), weapons.Items.size());
    EXPECT_EQ(ui.blockScreen->activeProperties[0]->SelectedText->text(), "Selected");
}

TEST_F(UiLayoutTest, TheChallengeRunsFromItsButtonAndScreen) {
    UIManager::Instance()->ShowScreen(eScreen::ChallengeScreen, false);
    EXPECT_EQ(ui.challengeScreen->_ChallengeText->text(), "x10");
    EXPECT_EQ(ui.challengeScreen->_Name->text(), "Dirt");
    ui.challengeScreen->_startButton->Click();
    Frames(30);
    EXPECT_FALSE(Active(ui.challengeScreen));
    EXPECT_TRUE(ui.challenge->IsInChallengeMode());
    // Thirty frames take 0.5 s off the 45 s clock, leaving 44.5. The tolerance of 0.05 s allows
    // for about three frames of difference in when the clock starts.
    EXPECT_NEAR(ui.challenge->currentTimer, 45.f - 0.5f, 0.05f) << "the authored clock";
}

TEST_F(UiLayoutTest, AnEmptyChestIsShutBeforeItsFillFirstShows) {
    // One frame in, the fill's first animation has not ended; a tap now must find nothing.
    EXPECT_FALSE(ui.chestButton->_Button->IsInteractable());
    Frames(10);
    // By now the fill animation has had time to end, and an empty chest must still refuse taps.
    EXPECT_FALSE(ui.chestButton->_Button->IsInteractable());
}

TEST_F(UiLayoutTest, TheMenuButtonsAreHandedOut) {
    ASSERT_NE(ui.upgradesButton, nullptr);
    ASSERT_NE(ui.blocksButton, nullptr);
    ASSERT_NE(ui.weaponsButton, nullptr);
    ASSERT_NE(ui.challengeButton, nullptr);
    EXPECT_EQ(ui.upgradesButton->m_ScreenToShow, eScreen::PowerUpgradeScreen);
    EXPECT_EQ(ui.blocksButton->m_ScreenToShow, eScreen::ItemSelectionScreen);
    EXPECT_EQ(ui.weaponsButton->m_ScreenToShow, eScreen::WeaponSelectionScreen);
    EXPECT_NE(ui.challengeButton->_button.get(), nullptr);
}

TEST_F(UiLayoutTest, AFullChestOpensTheChestScreenThatClosesItself) {
    // The storage holds the fill level and the button shows it. After writing the level directly,
    // Refresh is needed, and then some frames for the fill to reach the top and unlock the button.
    StorageManager::Instance()->SetChestOpenPercentage(1.f);
    ui.chestButton->Refresh();
    Frames(10);
    ASSERT_TRUE(ui.chestButton->_Button->interactable());
    ui.chestButton->_Button->Click();
    EXPECT_TRUE(Active(ui.chestScreen));
    // Nothing presses a close button: 150 frames, or 2.5 s, are enough for the chest screen to run
    // its course and leave by itself.
    Frames(150);
    EXPECT_FALSE(Active(ui.chestScreen));
}

// A message shown while a menu is open (a challenge won with the chest screen up) is drawn over
// the menu's dim layer, not under it.
TEST_F(UiLayoutTest, AMessageShowsOverAnOpenMenusDimLayer) {
    StorageManager::Instance()->SetChestOpenPercentage(1.f);
    ui.chestButton->Refresh();
    Frames(10);
    ui.chestButton->_Button->Click();
    Frames(20);
    HudManager::Notify("New Item Unlocked");
    // The message comes 20 frames after the tap and gets 40 more to appear. That is one second in
    // all, early enough for the chest screen to be still open, as the next line insists.
    Frames(40);
    ASSERT_TRUE(Active(ui.chestScreen));
    engine::ui::Canvas::ForceUpdateCanvases();
    std::vector<engine::ui::UiDrawItem> items;
    // Items come in drawing order, so a later index is drawn on top of an earlier one.
    engine::ui::CanvasSystem::Current().CollectGraphics(items);
    const engine::ui::Graphic* message = ui.hud->Notification()->_Description.get();
    ASSERT_EQ(ui.hud->Notification()->_Description->text(), "New Item Unlocked");
    int dimAt = -1, messageAt = -1;
    for (size_t i = 0; i < items.size(); ++i) {
        // The dim layer is a graphic on the screen's own object, so it is recognised by its
        // object, while the message is recognised by its text graphic.
        if (&items[i].graphic->gameObject() == &ui.chestScreen->gameObject())
            dimAt = static_cast<int>(i);
        if (items[i].graphic == message) messageAt = static_cast<int>(i);
    }
    // Without these two checks a dim layer that was not drawn would stay at -1, and the comparison
    // below would pass for nothing.
    ASSERT_GE(dimAt, 0);
    ASSERT_GE(messageAt, 0);
    EXPECT_GT(messageAt, dimAt);
}

TEST_F(UiLayoutTest, TheHudButtonsTakeTheirOwnTaps) {
    engine::ui::Canvas::ForceUpdateCanvases();
    for (const char* name : {"Sound", "Vibration", "Upgrade", "Blocks", "Weapons", "Challenge"}) {
        std::vector<engine::ui::Button*> buttons;
        ui.hudCanvas->GetComponentsInChildren<engine::ui::Button>(buttons, true);
        engine::ui::Button* found = nullptr;
        for (engine::ui::Button* b : buttons) {
            if (b->gameObject().name() == name) found = b;
        }
        ASSERT_NE(found, nullptr) << name;
        const engine::Rect r = engine::ui::RectTransform::Of(found->gameObject())->screenRect();
        // Casting at the centre finds whatever is on top there, so an overlapping neighbour or an
        // invisible cover that takes taps would be caught.
        const engine::ui::UiHit hit = engine::ui::CanvasSystem::Current().Raycast(
            {r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        ASSERT_TRUE(hit) << name;
        // The graphic hit may be an icon or label inside the button, so the search goes up to the
        // nearest Button above it.
        EXPECT_EQ(hit.graphic->gameObject().GetComponentInParent<engine::ui::Button>(), found)
            << name;
    }
}

// Every visible picture and text of what is open lies on the screen: on a portrait phone, a
// landscape window, and the squarer screens of tablets either way up.
TEST_F(UiLayoutTest, EverythingShownFitsPortraitLandscapeAndSquarerScreens) {
    // The screen size is global. It is kept here and restored at the end, and the checks between
    // do not return early, so the last line is always reached.
    const int width = engine::Screen::width(), height = engine::Screen::height();
    for (const auto& [w, h] :
         {std::pair{540, 960}, std::pair{1280, 720}, std::pair{1024, 768}, std::pair{768, 1024}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::Screen::SetSize(w, h);
        // The previous size leaves its last screen open, so the HUD has to be uncovered before it
        // is measured alone.
        UIManager::Instance()->HideAllScreen();
        Frames(30);
        size_t drawn = 0;
        // Returns the names of visible items that stick out, so a failure prints the culprits. It
        // also sets drawn, which counts transparent items too.
        auto offScreen = [&] {
            engine::ui::Canvas::ForceUpdateCanvases();
            std::vector<engine::ui::UiDrawItem> items;
            engine::ui::CanvasSystem::Current().CollectGraphics(items);
            drawn = items.size();
            std::vector<std::string> out;
            for (const engine::ui::UiDrawItem& item : items) {
                // An item is invisible when its own alpha or that of its groups is zero. Faded-out
                // parts may lie anywhere.
                if (item.groupAlpha * item.graphic->drawColor().a <= 0.f) continue;
                const engine::Rect r = item.graphic->rectTransform().screenRect();
                // One pixel of slack on each side absorbs rounding. At a width of 540, a right
                // edge at 541 passes and one at 542 is reported.
                if (r.x < -1.f || r.y < -1.f || r.x + r.width > w + 1.f ||
                    r.y + r.height > h + 1.f) {
                    out.push_back(item.graphic->gameObject().name());
                }
            }
            return out;
        };
        EXPECT_EQ(offScreen(), std::vector<std::string>{});
        // An empty list of culprits would mean little if hardly anything had been drawn.
        EXPECT_GT(drawn, 50u);  // the whole HUD
        for (eScreen key : {eScreen::PowerUpgradeScreen, eScreen::ItemSelectionScreen,
                            eScreen::WeaponSelectionScreen, eScreen::ChallengeScreen}) {
            UIManager::Instance()->ShowScreen(key, true);
            Frames(30);
            EXPECT_EQ(offScreen(), std::vector<std::string>{}) << static_cast<int>(key);
        }
    }
    engine::Screen::SetSize(width, height);
}

}  // namespace
