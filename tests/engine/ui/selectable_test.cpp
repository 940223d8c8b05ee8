/*
 * Checks how a button's selection state follows the pointer and its switches, and how that state
 * shows as a tint on its target graphic. Pointer events are queued and take effect in the frame
 * that follows, while the button's own setters act at once. The tint is kept apart from the
 * graphic's own colour, and the two are multiplied when drawn. Fades are off in the fixture, so a
 * tint can be read as soon as the state has changed.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas_group.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The button covers x 100 to 300 and y 100 to 180, so (150, 140) is over it and (10, 10) is not.
class SelectableTest : public UiFixture {
protected:
    SelectableTest() {
        canvas = MakeCanvas();
        button = MakeButton("Buy", *canvas, {100, 100, 200, 80}, nullptr);
        graphic = button->gameObject().GetComponent<Image>();
        ColorBlock colors;
        colors.normalColor = {1, 1, 1, 1};
        colors.highlightedColor = {0.9f, 0.9f, 1, 1};
        colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
        colors.disabledColor = {0.5f, 0.5f, 0.5f, 0.5f};
        // With a duration of 0 the tint jumps to its colour; the fade test sets its own duration.
        colors.fadeDuration = 0;
        button->SetColors(colors);
        graphic->SetColor({1, 0, 0, 1});  // the panel's own colour is the game's
    }
    // Queues one event and runs the frame that delivers it, so the state can be checked on return.
    void Pointer(PointerEventType type, glm::vec2 p) {
        if (type == PointerEventType::Down) Input::PushPointerDown(p);
        if (type == PointerEventType::Up) Input::PushPointerUp(p);
        if (type == PointerEventType::Move) Input::PushPointerMove(p);
        Frame();
    }
    Canvas* canvas;
    Button* button;
    Image* graphic;
};

TEST_F(SelectableTest, TintShowsEachStateOnTheTargetGraphic) {
    using S = Selectable::SelectionState;
    struct Step {
        const char* what;
        PointerEventType type;
        glm::vec2 at;
        S state;
        glm::vec4 tint;
    };
    // The steps build on each other: each starts from the state the one before it left, so their
    // order matters.
    const Step steps[] = {
        {"pointer far away", PointerEventType::Move, {10, 10}, S::Normal, {1, 1, 1, 1}},
        {"pointer over it", PointerEventType::Move, {150, 140}, S::Highlighted, {0.9f, 0.9f, 1, 1}},
        {"pressed", PointerEventType::Down, {150, 140}, S::Pressed, {0.5f, 0.5f, 0.5f, 1}},
        {"dragged off, still held",
         PointerEventType::Move,
         {10, 10},
         S::Pressed,
         {0.5f, 0.5f, 0.5f, 1}},
        {"released off it", PointerEventType::Up, {10, 10}, S::Normal, {1, 1, 1, 1}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        Pointer(s.type, s.at);
        EXPECT_EQ(button->currentState(), s.state);
        EXPECT_EQ(graphic->tint(), s.tint);
    }
    EXPECT_EQ(graphic->color(), glm::vec4(1, 0, 0, 1));
    // Back to normal the tint is white, and multiplying by it leaves the red as it was.
    EXPECT_EQ(graphic->drawColor(), glm::vec4(1, 0, 0, 1));
}

TEST_F(SelectableTest, DisabledByItsOwnSwitchOrByACanvasGroupAbove) {
    button->SetInteractable(false);
    EXPECT_EQ(button->currentState(), Selectable::SelectionState::Disabled);
    EXPECT_EQ(graphic->tint(), glm::vec4(0.5f, 0.5f, 0.5f, 0.5f));
    button->SetInteractable(true);
    EXPECT_EQ(graphic->tint(), glm::vec4(1));

    // A group switched off is seen by the next canvas pass.
    auto* group = canvas->gameObject().AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    // Asking the button looks up the group straight away; only the tint has to wait for the frame.
    EXPECT_FALSE(button->IsInteractable());
    Frame();
    EXPECT_EQ(graphic->tint(), glm::vec4(0.5f, 0.5f, 0.5f, 0.5f));
}

TEST_F(SelectableTest, TintFadesOverItsDurationInUnscaledTime) {
    // Starting from the current block keeps the fixture's colours and changes just the duration.
    ColorBlock colors = button->colors();
    colors.fadeDuration = 0.1f;
    button->SetColors(colors);
    Time::SetTimeScale(0);  // a paused game still fades its buttons
    Pointer(PointerEventType::Down, {150, 140});
    // The press frame takes 1/60 s, the next 0.035 s: half way by then.
    Frame(0.05f - 1.f / 60.f);
    const glm::vec4 tint = graphic->tint();
    // Half way from 1 to the pressed 0.5.
    EXPECT_NEAR(tint.r, 0.75f, 1e-3f);
    // Ten more frames last about 0.167 s, well past the 0.05 s still to go, so the tint must have
    // stopped exactly on its end colour.
    Frames(10);
    EXPECT_EQ(graphic->tint(), glm::vec4(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(SelectableTest, DisablingClearsThePressAndTheTint) {
    Pointer(PointerEventType::Down, {150, 140});
    EXPECT_EQ(button->currentState(), Selectable::SelectionState::Pressed);
    // No release is ever sent, so the press has to be forgotten here; otherwise the button would
    // still be pressed when enabled again.
    button->SetEnabled(false);
    EXPECT_EQ(graphic->tint(), glm::vec4(1));
    button->SetEnabled(true);
    EXPECT_EQ(button->currentState(), Selectable::SelectionState::Normal);
}

TEST_F(SelectableTest, TargetGraphicDefaultsToTheOneOnTheSameObject) {
    EXPECT_EQ(button->targetGraphic(), graphic);
    // The icon has its own object under the button, so a tint on it shows that the chosen target
    // replaced the default.
    Image* icon = MakeImage("icon", *button, {0, 0, 10, 10});
    button->SetTargetGraphic(icon);
    button->SetInteractable(false);
    EXPECT_EQ(icon->tint(), glm::vec4(0.5f, 0.5f, 0.5f, 0.5f));
}

}  // namespace
