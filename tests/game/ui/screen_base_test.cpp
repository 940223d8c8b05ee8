/*
 * Follows a single screen through opening and closing, with the menu canvas, game state, effects
 * and animations that go with it. A plain screen finishes closing inside the call. A fading one
 * stays active, with the game paused, until its fade has run, so those tests count frames at 60 a
 * second. The fake effects record haptics and sounds as lines, which makes both their number and
 * their order testable.
 */
#include "game/ui/screen_base.h"

#include "engine/ui/canvas_group.h"
#include "tests/game/ui/screen_fixture.h"

namespace {

class ScreenBaseTest : public ScreenFixture {
protected:
    // The canvas starts switched off, so finding it active later proves that opening the screen
    // did it.
    ScreenBaseTest() { MenuCanvas().SetActive(false); }
};

TEST_F(ScreenBaseTest, OpeningPausesActivatesCanvasAndPlaysHapticBeforeSound) {
    ScreenBase* screen = AddMenu(eScreen::PowerUpgradeScreen);
    game->SetGameState(GameStates::Playing);
    screen->OpenScreen({});
    EXPECT_TRUE(Active(screen));
    EXPECT_TRUE(MenuCanvas().activeSelf());
    EXPECT_EQ(game->GameState(), GameStates::Paused);
    EXPECT_EQ(manager->m_CurrentScreen, eScreen::PowerUpgradeScreen);
    EXPECT_TRUE(screen->isInitialized);
    EXPECT_EQ(effects.lines, (std::vector<std::string>{"haptic Selection", "sound menu_open"}));
}

TEST_F(ScreenBaseTest, ClosingAnInactiveScreenDoesNothingAtAll) {
    ScreenBase* screen = AddMenu(eScreen::PowerUpgradeScreen);
    // Closing an open screen would resume the game, so starting from Paused shows that this call
    // left the state alone.
    game->SetGameState(GameStates::Paused);
    screen->CloseScreen();
    EXPECT_TRUE(effects.lines.empty());
    EXPECT_EQ(game->GameState(), GameStates::Paused);
}

TEST_F(ScreenBaseTest, DefaultCloseDeactivatesScreenAndCanvasAndResumesInTheSameCall) {
    ScreenBase* screen = AddMenu(eScreen::PowerUpgradeScreen);
    game->SetGameState(GameStates::Playing);
    screen->OpenScreen({});
    // Drops the lines from opening, so that those checked below come from closing alone.
    effects.lines.clear();
    screen->CloseScreen();
    EXPECT_FALSE(Active(screen));
    EXPECT_FALSE(MenuCanvas().activeSelf());
    EXPECT_EQ(game->GameState(), GameStates::Playing);
    EXPECT_EQ(manager->m_CurrentScreen, eScreen::None);
    EXPECT_EQ(effects.lines, (std::vector<std::string>{"haptic Selection", "sound menu_open"}));
}

TEST_F(ScreenBaseTest, FadingCloseCountsAsOpenUntilHalfTheFadeHasPassed) {
    ScreenBase* screen = AddMenu(eScreen::ItemSelectionScreen);
    screen->m_Fading = true;
    game->SetGameState(GameStates::Playing);
    screen->OpenScreen({});
    // The fade-in starts from zero within the call itself, so the screen never shows at full
    // strength for a frame.
    EXPECT_FLOAT_EQ(screen->m_MainCanvasGroup()->alpha(), 0.f);
    Frames(30);
    EXPECT_FLOAT_EQ(screen->m_MainCanvasGroup()->alpha(), 1.f);
    effects.lines.clear();
    screen->CloseScreen();
    // Input is cut off as soon as closing begins, so a second press cannot land on a screen that
    // is fading away.
    EXPECT_FALSE(screen->m_MainCanvasGroup()->interactable());
    EXPECT_EQ(effects.lines.size(), 2u);  // at the start, not at the end
    Frames(6);                            // 0.1 s of the 0.2 s fade
    EXPECT_TRUE(Active(screen));
    EXPECT_TRUE(manager->AnyScreensActiveInGroup(eScreen::None));
    EXPECT_EQ(game->GameState(), GameStates::Paused);
    // Fourteen frames since the close make about 0.23 s, just past the 0.2 s fade.
    Frames(8);
    EXPECT_FALSE(Active(screen));
    EXPECT_FALSE(MenuCanvas().activeSelf());
    EXPECT_EQ(game->GameState(), GameStates::Playing);
}

TEST_F(ScreenBaseTest, ReopeningDuringTheFadeOutKeepsTheScreenOpen) {
    ScreenBase* screen = AddMenu(eScreen::ItemSelectionScreen);
    screen->m_Fading = true;
    screen->OpenScreen({});
    Frames(30);
    screen->CloseScreen();
    // Only 0.05 s into the fade-out. Reopening now must cancel the switch-off that is still to
    // come, and the 40 frames afterwards run well past the moment it was due.
    Frames(3);
    screen->OpenScreen({});
    Frames(40);
    EXPECT_TRUE(Active(screen));
    EXPECT_FLOAT_EQ(screen->m_MainCanvasGroup()->alpha(), 1.f);
    EXPECT_TRUE(screen->m_MainCanvasGroup()->interactable());
}

TEST_F(ScreenBaseTest, DifferentSoundsAndMissingEffectFlags) {
    ScreenBase* screen = AddMenu(eScreen::PowerUpgradeScreen);
    screen->m_hasDifferentOpenSound = true;
    screen->m_OpenSound = eSounds::Buy;
    // Without the haptic flag the close adds one line instead of two, giving three in total. Its
    // sound stays the default, since only the opening sound was replaced.
    screen->m_CloseEffects = ScreenEffectOptions::Sound;
    screen->OpenScreen({});
    screen->CloseScreen();
    EXPECT_EQ(effects.lines,
              (std::vector<std::string>{"haptic Selection", "sound buy", "sound menu_open"}));
}

TEST_F(ScreenBaseTest, AScreenWithoutCanvasGroupSaysSoAndStopsThere) {
    ScreenBase* screen = AddMenu(eScreen::PowerUpgradeScreen);
    // Removed immediately, because the screen is opened in the same frame and must already find
    // the group gone.
    engine::DestroyImmediate(screen->gameObject().GetComponent<engine::ui::CanvasGroup>());
    screen->OpenScreen({});
    EXPECT_TRUE(log.Has("No CanvasGroup, please add one!"));
    EXPECT_TRUE(Active(screen));  // done before the group was asked for
    EXPECT_TRUE(effects.lines.empty());
}

TEST_F(ScreenBaseTest, BounceReturnsToTheScaleItHad) {
    ScreenBase* screen = AddMenu(eScreen::PowerUpgradeScreen);
    screen->m_Bouncing = true;
    screen->OpenScreen({});
    Frames(3);
    // Caught in mid-bounce. Twenty frames later the scale must be exactly what it was, or repeated
    // openings would make the screen drift in size.
    EXPECT_NE(screen->transform().localScale().x, 1.f);
    Frames(20);
    EXPECT_FLOAT_EQ(screen->transform().localScale().x, 1.f);
}

}  // namespace
