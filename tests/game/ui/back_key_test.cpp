/*
 * Checks that Escape presses the close button of the topmost open screen and no other. A
 * BackKeyCloser in the scene handles the key, buttons take part through a BackKeyTarget, and click
 * counters show which one was pressed.
 */
#include "game/ui/back_key.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "tests/support/game_fixture.h"

namespace {

class BackKeyTest : public GameFixture {
protected:
    // One closer serves all screens of a test, so a key press has a single place that picks the
    // button.
    BackKeyTest() { engine::GameObject::Create("BackKeyCloser")->AddComponent<BackKeyCloser>(); }

    // A screen's close button that counts its clicks.
    engine::ui::Button* CloseButton(const char* screen, int& clicks) {
        auto* object = engine::GameObject::Create(screen);
        auto* button = engine::GameObject::Create("Close", &object->transform())
                           ->AddComponent<engine::ui::Button>();
        button->gameObject().AddComponent<BackKeyTarget>();
        subs.Add(button->onClick, [&clicks] { ++clicks; });
        return button;
    }
    void PressEscape() {
        // The key is only queued here, and the frame that follows lets the closer act on it.
        engine::Input::PushKey(engine::KeyCode::Escape);
        Frame();
    }
    engine::Subscriptions subs;
};

TEST_F(BackKeyTest, EscapeClosesTheTopmostOpenScreenOnly) {
    int lower = 0, upper = 0, closed = 0;
    CloseButton("Lower", lower);
    engine::ui::Button* top = CloseButton("Upper", upper);
    // The whole screen is switched off through the button's parent. It was made last, so it would
    // be a likely choice if inactive screens counted.
    CloseButton("Closed", closed)->gameObject().transform().parent()->gameObject().SetActive(false);
    Frame();
    PressEscape();
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(closed, 0) << "a closed screen's button is not pressed";

    // A button that cannot be pressed now (a screen mid-animation) leaves the key to the one below.
    top->SetInteractable(false);
    PressEscape();
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 1);
    // A frame without a new key press must not close anything more.
    Frame();
    EXPECT_EQ(lower, 1) << "one press, one close";
}

}  // namespace
