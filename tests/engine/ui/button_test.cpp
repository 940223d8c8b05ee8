/*
 * Checks that a button's clicks, whether from a tap or from code, are counted only while the
 * button and the groups above it allow them.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas_group.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class ButtonTest : public UiFixture {
protected:
    ButtonTest() {
        canvas = MakeCanvas();
        // The counter's address is handed over here; its initialiser has already run before the
        // constructor body.
        button = MakeButton("Close", *canvas, {0, 0, 100, 100}, &clicks);
    }
    Canvas* canvas;
    Button* button;
    int clicks = 0;
};

TEST_F(ButtonTest, TapClicksOnlyWhileInteractable) {
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    button->SetEnabled(false);
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ClickFromCodeHonoursTheSameRules) {
    button->Click();
    EXPECT_EQ(clicks, 1);
    // The group sits on the canvas, so the button's own flag stays true and only the inherited
    // state refuses the click.
    canvas->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
    button->Click();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
