/*
 * Checks the widget that turns presses on a UI button into down, up and click events. The fixture
 * appends a word to one list for each event, so a test compares order and number at once. Events
 * are produced in three ways: a tap through the input, direct calls of the widget's methods, and
 * Click on the button.
 */
#include "game/services/button_press_events.h"

#include <string>
#include <vector>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/game_fixture.h"

namespace {

// The play area's input button: a full-screen image with a button and the widget.
class ButtonPressEventsTest : public GameFixture {
protected:
    ButtonPressEventsTest() {
        engine::Screen::SetSize(540, 960);
        engine.Service<engine::ui::EventSystem>();
        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
        engine::GameObject* go = engine::GameObject::Create("Input", &canvas->transform());
        auto& rect = engine::ui::RectTransform::Ensure(*go);
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        go->AddComponent<engine::ui::Image>();
        // The button is on the object before the widget is added; nobody assigns the widget's
        // button field, and the first test expects it to hold this one.
        button = go->AddComponent<engine::ui::Button>();
        widget = go->AddComponent<ButtonPressEvents>();
        widget->OnInputDown.Subscribe([this] { seen.push_back("down"); });
        widget->OnInputUp.Subscribe([this] { seen.push_back("up"); });
        widget->OnMouseClicked.Subscribe([this] { seen.push_back("click"); });
    }
    engine::ui::Button* button;
    ButtonPressEvents* widget;
    std::vector<std::string> seen;
};

TEST_F(ButtonPressEventsTest, ATapReportsDownUpAndClick) {
    EXPECT_EQ(widget->button.get(), button);
    // A single pushed tap holds both press and release, so one frame is enough for all three
    // events.
    engine::Input::PushTap({270, 480});
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
}

// Calling the two methods reports down and up but no click, which has a method of its own.
TEST_F(ButtonPressEventsTest, PressAndReleaseCanBeRaisedByHand) {
    widget->OnButtonPressed();
    widget->OnButtonReleased();
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up"}));
}

TEST_F(ButtonPressEventsTest, RaisingWithNoSubscribersIsHarmless) {
    // Made without a game object or a button, so the three methods must work on the events alone.
    ButtonPressEvents lone;
    lone.OnButtonPressed();
    lone.OnButtonReleased();
    lone.OnClicked();
    EXPECT_EQ(lone.OnMouseClicked.HandlerCount(), 1u);  // the empty handler it starts with
}

TEST_F(ButtonPressEventsTest, DeactivationTakesEveryListenerOffTheButton) {
    int others = 0;
    // A listener the widget knows nothing about: disabling the widget clears the button's whole
    // list, this one included.
    button->onClick.Subscribe([&] { ++others; });
    widget->SetEnabled(false);
    button->Click();
    EXPECT_EQ(others, 0);
    EXPECT_TRUE(seen.empty());
    widget->SetEnabled(true);
    button->Click();
    // Exactly one click: enabling again puts the widget's listener back once, not twice.
    EXPECT_EQ(seen, std::vector<std::string>{"click"});
}

}  // namespace
