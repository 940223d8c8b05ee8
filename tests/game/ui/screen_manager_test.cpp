/*
 * Drives menus through ScreenManager and state screens through game state changes, which reach
 * them by way of a UIManager. Menus are found by an eScreen key and state screens by a GameStates
 * value, and opening a menu can itself change the game state by pausing. The tests read the
 * outcome from active flags, the current key, the game state and the journal, mostly without
 * running a frame in between.
 */
#include "game/ui/screen_manager.h"

#include "game/ui/game_state_screens.h"
#include "game/ui/ui_manager.h"
#include "tests/game/ui/screen_fixture.h"

namespace {

using ScreenManagerTest = ScreenFixture;

TEST_F(ScreenManagerTest, TheCurrentKeyIsNotOpenedAgainUnlessOthersAreClosed) {
    ScreenBase* screen = AddMenu(eScreen::PowerUpgradeScreen);
    manager->ShowScreen(eScreen::PowerUpgradeScreen, false);
    // Drops the effects of the first opening, so the next check sees just what the repeated call
    // plays.
    effects.lines.clear();
    manager->ShowScreen(eScreen::PowerUpgradeScreen, false);
    EXPECT_TRUE(effects.lines.empty());
    // With true the open screens are closed first, and this one is among them, so its key is no
    // longer current and it opens anew.
    manager->ShowScreen(eScreen::PowerUpgradeScreen, true);
    EXPECT_TRUE(Active(screen));
    EXPECT_EQ(effects.lines.size(), 4u);  // closed, then opened again
}

TEST_F(ScreenManagerTest, TwoScreensOfOneKey) {
    ScreenBase* first = AddMenu(eScreen::ChallengeScreen);
    ScreenBase* second = AddMenu(eScreen::ChallengeScreen);
    manager->ShowScreen(eScreen::ChallengeScreen, false);
    EXPECT_TRUE(Active(first));
    EXPECT_FALSE(Active(second));
    // Closing the others shuts the first screen, yet the call then opens the second, so repeating
    // a shared key moves on to the other screen instead of reopening the same one.
    manager->ShowScreen(eScreen::ChallengeScreen, true);
    EXPECT_FALSE(Active(first));
    EXPECT_TRUE(Active(second));
}

TEST_F(ScreenManagerTest, TwoOpenScreensKeepTheGamePausedUntilTheLastCloses) {
    ScreenBase* upgrades = AddMenu(eScreen::PowerUpgradeScreen);
    ScreenBase* blocks = AddMenu(eScreen::ItemSelectionScreen);
    game->SetGameState(GameStates::Playing);
    manager->ShowScreen(eScreen::PowerUpgradeScreen, false);
    // The game is already Paused when this second menu opens. That Paused must not replace the
    // remembered Playing, or the last close would return the game to Paused.
    manager->ShowScreen(eScreen::ItemSelectionScreen, false);
    manager->HideScreen(eScreen::ItemSelectionScreen, false);
    EXPECT_FALSE(Active(blocks));
    // The canvas stays on while one of its screens is open, and the current key falls back to that
    // screen.
    EXPECT_TRUE(MenuCanvas().activeSelf());
    EXPECT_EQ(game->GameState(), GameStates::Paused);
    EXPECT_EQ(manager->m_CurrentScreen, eScreen::PowerUpgradeScreen);
    manager->HideScreen(eScreen::PowerUpgradeScreen, false);
    EXPECT_FALSE(Active(upgrades));
    EXPECT_FALSE(MenuCanvas().activeSelf());
    EXPECT_EQ(manager->m_CurrentScreen, eScreen::None);
    EXPECT_EQ(game->GameState(), GameStates::Playing);  // the state before the first pause
}

TEST_F(ScreenManagerTest, HideAllLeavesNoCurrentKeyEvenWhileFadesRun) {
    ScreenBase* screen = AddMenu(eScreen::WeaponSelectionScreen);
    // A fading screen stays active after it is told to hide. No frame runs before the checks, so
    // they show that the key is cleared at once and does not wait for the fade.
    screen->m_Fading = true;
    manager->ShowScreen(eScreen::WeaponSelectionScreen, false);
    manager->HideAllScreens();
    EXPECT_TRUE(Active(screen));
    EXPECT_EQ(manager->m_CurrentScreen, eScreen::None);
}

TEST_F(ScreenManagerTest, KeysWithoutScreensDoNothing) {
    AddMenu(eScreen::PowerUpgradeScreen);
    manager->ShowScreen(eScreen::RewardWeaponChestScreen, false);
    manager->HideScreen(eScreen::RewardWeaponChestScreen, false);
    EXPECT_TRUE(effects.lines.empty());
    EXPECT_FALSE(manager->IsCanvasActive(eScreen::RewardWeaponChestScreen));
    // True although this menu was never opened: the answer is about the canvas that holds the
    // screen, and that canvas has been on since the fixture made it.
    EXPECT_TRUE(manager->IsCanvasActive(eScreen::PowerUpgradeScreen));
}

TEST_F(ScreenManagerTest, GameStateChangesSwitchTheStateScreens) {
    auto* home = AddStateScreen<HomeScreen>(GameStates::Idle);
    auto* play = AddStateScreen<GameScreen>(GameStates::Playing);
    // Created after the state screens are listed, because it shows the one for the current state,
    // here Idle, as it comes up.
    auto* ui = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
    EXPECT_TRUE(Active(home));  // the state current at creation
    game->SetGameState(GameStates::Playing);
    EXPECT_FALSE(Active(home));
    EXPECT_TRUE(Active(play));
    game->SetGameState(GameStates::GameOver);  // no screen: the previous one stays
    EXPECT_TRUE(Active(play));
    // With the UIManager inactive, state changes no longer reach the screens: the move to Idle
    // leaves the play screen up and does not bring the home screen back.
    ui->gameObject().SetActive(false);
    game->SetGameState(GameStates::Idle);
    EXPECT_TRUE(Active(play));
}

TEST_F(ScreenManagerTest, OpeningAPausingMenuShowsThePausedStateScreen) {
    auto* play = AddStateScreen<GameScreen>(GameStates::Playing);
    auto* paused = AddStateScreen<HomeScreen>(GameStates::Paused);
    AddMenu(eScreen::PowerUpgradeScreen);
    engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
    game->SetGameState(GameStates::Playing);
    // Nothing here asks for the state screen directly. The menu pauses the game, the change to
    // Paused swaps play for paused, and hiding the menu restores Playing and swaps them back.
    UIManager::Instance()->ShowScreen(eScreen::PowerUpgradeScreen, false);
    EXPECT_TRUE(Active(paused));
    EXPECT_FALSE(Active(play));
    UIManager::Instance()->HideScreen(eScreen::PowerUpgradeScreen, false);
    EXPECT_TRUE(Active(play));
    EXPECT_FALSE(Active(paused));
}

}  // namespace
