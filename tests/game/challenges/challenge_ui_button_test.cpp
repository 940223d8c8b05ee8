/*
 * Checks the button that offers a challenge, together with the screen it opens and the challenge
 * that screen starts. The fixture adds both to the running challenge scene. The tests press the
 * buttons or drive the challenge directly, then compare the offered target, the open screen and
 * the on and off objects.
 */
#include "game/challenges/challenge_ui_button.h"

#include "game/challenges/challenge_screen.h"
#include "tests/game/challenges/challenge_fixture.h"

namespace {

class ChallengeButtonTest : public TimerChallengeTest {
protected:
    ChallengeButtonTest() {
        screen = AddMenu<ChallengeScreen>(eScreen::ChallengeScreen);
        screen->_startButton = engine::GameObject::Create("start", &screen->transform())
                                   ->AddComponent<engine::ui::Button>();
        engine::GameObject* go = engine::GameObject::Create("challenge button");
        button = go->AddComponentWith<ChallengeUIButton>([&](ChallengeUIButton& b) {
            b._button = go->AddComponent<engine::ui::Button>();
            b._ChallengeText =
                engine::GameObject::Create("x", &go->transform())->AddComponent<engine::ui::Text>();
            b._OnChallengeActive = engine::GameObject::Create("on", &go->transform());
            b.OnChallegeDeactive = engine::GameObject::Create("off", &go->transform());
        });
    }
    ChallengeScreen* screen = nullptr;
    ChallengeUIButton* button = nullptr;
};

TEST_F(ChallengeButtonTest, TheButtonOffersTheScreenWhichStartsTheChallenge) {
    // With no wins stored the target is 10 blocks.
    EXPECT_EQ(button->_ChallengeText->text(), "x10");
    button->_button->Click();
    EXPECT_TRUE(Active(screen));
    screen->_startButton->Click();
    EXPECT_FALSE(Active(screen));
    EXPECT_TRUE(challenge->IsInChallengeMode());
    EXPECT_TRUE(button->_OnChallengeActive->activeSelf());
    EXPECT_FALSE(button->OnChallegeDeactive->activeSelf());
}

TEST_F(ChallengeButtonTest, PressingDuringAChallengeAbandonsItWithoutFailed) {
    // Starting the challenge directly skips the screen, so the press below is the first one and
    // meets a running challenge.
    challenge->TimerChallengeClicked();
    button->_button->Click();
    EXPECT_FALSE(challenge->IsInChallengeMode());
    EXPECT_FALSE(Active(screen));
    // The start message is still the last one shown, so abandoning posts no message of its own,
    // and the win count stays at 0.
    EXPECT_EQ(Shown(), "Challenge Started");
    EXPECT_EQ(challenge->BlockChallengeData(), 0);
    EXPECT_FALSE(button->_OnChallengeActive->activeSelf());
}

TEST_F(ChallengeButtonTest, AWinRaisesTheOfferedTarget) {
    challenge->TimerChallengeClicked();
    // Ten blocks meet the first target. The frame after them settles the win, and one win raises
    // the target to 30.
    DestroyBlocks(10);
    Frame();
    EXPECT_EQ(button->_ChallengeText->text(), "x30");
}

}  // namespace
