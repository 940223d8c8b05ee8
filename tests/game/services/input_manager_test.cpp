/*
 * These tests drive the input manager through a button widget, calling the widget's event methods
 * directly, and check the click event and the pressed state that result. The click event is static
 * and outlives the objects of a test, so the fixture keeps a token for each listener and drops
 * them all when it is destroyed.
 */
#include "game/services/input_manager.h"

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "tests/support/game_fixture.h"

namespace {

class InputManagerTest : public GameFixture {
protected:
    InputManagerTest() {
        widget = engine::GameObject::Create("Input")->AddComponent<ButtonPressEvents>();
        // The button is set in the setup callback because a manager that starts without one logs a
        // warning.
        manager = engine::GameObject::Create("input")->AddComponentWith<InputManager>(
            [this](InputManager& m) { m._InputButton = widget; });
    }
    // The handlers capture this fixture, so one left subscribed would write into a dead object on
    // a later click.
    ~InputManagerTest() override {
        for (engine::EventToken t : tokens) InputManager::OnMouseClicked.Unsubscribe(t);
    }
    void Listen(const char* name) {
        tokens.push_back(
            InputManager::OnMouseClicked.Subscribe([this, name] { taps.push_back(name); }));
    }

    ButtonPressEvents* widget;
    InputManager* manager;
    std::vector<engine::EventToken> tokens;
    std::vector<std::string> taps;
};

TEST_F(InputManagerTest, EveryListenerHearsEachTapOnceInTheOrderTheyAttached) {
    Listen("attack");
    Listen("tutorial");
    widget->OnClicked();
    EXPECT_EQ(taps, (std::vector<std::string>{"attack", "tutorial"}));
    widget->OnClicked();
    EXPECT_EQ(taps.size(), 4u);
}

TEST_F(InputManagerTest, IsInputDownBetweenPressAndRelease) {
    EXPECT_FALSE(manager->IsInputDown());
    widget->OnButtonPressed();
    EXPECT_TRUE(manager->IsInputDown());
    widget->OnButtonReleased();
    EXPECT_FALSE(manager->IsInputDown());
}

TEST_F(InputManagerTest, WhileInactiveNothingIsRaised) {
    Listen("attack");
    // Only the manager is switched off, not the widget, so the silence has to come from the
    // manager.
    manager->gameObject().SetActive(false);
    widget->OnClicked();
    widget->OnButtonPressed();
    EXPECT_TRUE(taps.empty());
    EXPECT_FALSE(manager->IsInputDown());
    manager->gameObject().SetActive(true);
    widget->OnClicked();
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(InputManagerTest, TheClassEventStartsWithAHandlerThatDoesNothing) {
    // This test attaches nothing, so the one handler is the built-in one; a subscription leaked by
    // another test would raise the count.
    EXPECT_EQ(InputManager::OnMouseClicked.HandlerCount(), 1u);
    InputManager::OnMouseClicked.Raise();
}

TEST_F(InputManagerTest, TouchPositionIsThePointersScreenPosition) {
    engine::Input::PushPointerMove({120, 340});
    Frame();
    EXPECT_EQ(InputManager::TouchPosition(), glm::vec2(120, 340));
}

TEST_F(InputManagerTest, WithoutAnInputButtonItWarns) {
    engine::DestroyImmediate(&manager->gameObject());
    engine::GameObject::Create("bare")->AddComponent<InputManager>();
    EXPECT_EQ(log.CountContaining("InputManager has no input button"), 1);
}

}  // namespace
