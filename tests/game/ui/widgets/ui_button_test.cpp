/*
 * Sends pointer events straight to a button and records its scale and the events it raises. A
 * press shrinks it by scaleRatio, a release restores the scale, and with interactable off neither
 * the scale nor the event list changes.
 */
#include "game/ui/widgets/ui_button.h"

#include "tests/support/game_fixture.h"

namespace {

class UIButtonTest : public GameFixture {
protected:
    UIButtonTest() {
        engine::GameObject* go = engine::GameObject::Create("button");
        // A scale other than 1 shows that the ratio multiplies the button's own scale: 2 * 0.9 =
        // 1.8, where a ratio used as the scale itself would give 0.9.
        go->transform().SetLocalScale(glm::vec3(2.f));
        button = go->AddComponentWith<UIButton>([](UIButton& b) {
            b.scaleFx = true;
            b.scaleRatio = 0.9f;
        });
        button->OnMouseDown.Subscribe([this](UIButton*) { events.push_back("down"); });
        button->OnMouseUp.Subscribe([this](UIButton*) { events.push_back("up"); });
        button->OnMouseClick.Subscribe([this](UIButton*) { events.push_back("click"); });
    }
    float Scale() const { return button->transform().localScale().x; }

    UIButton* button = nullptr;
    std::vector<std::string> events;
    engine::ui::PointerEventData tap;
};

// A tap arrives as down, up and click, in that order, and the events come out in the same order.
// The scale must be 2 again at the end, or repeated taps would shrink the button further.
TEST_F(UIButtonTest, ShrinksWhilePressedAndEndsATapReleased) {
    button->OnPointerDown(tap);
    EXPECT_FLOAT_EQ(Scale(), 1.8f);
    button->OnPointerUp(tap);
    button->OnPointerClick(tap);
    EXPECT_FLOAT_EQ(Scale(), 2.f);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(UIButtonTest, AButtonThatIsNotInteractableDoesNothingAtAll) {
    // Set before the press, so there is no shrunken state left to undo.
    button->interactable = false;
    button->OnPointerDown(tap);
    button->OnPointerClick(tap);
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(Scale(), 2.f);
}

}  // namespace
