#pragma once
// Turns the input button's click into the one class-level tap event gameplay listens to, and
// keeps whether the pointer is held down on that button.
#include <glm/vec2.hpp>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/foundation/singleton.h"
#include "game/services/button_press_events.h"

class InputManager : public Singleton<InputManager> {
public:
    // Raised once per tap; starts with a handler that does nothing.
    static inline engine::Event<> OnMouseClicked = [] {
        engine::Event<> e;
        e.Subscribe([] {});
        return e;
    }();

    // Authored: the input button widget.
    engine::Ref<ButtonPressEvents> _InputButton;

    bool IsInputDown() const { return _IsInputDown; }
    // The pointer's position in screen pixels.
    static glm::vec2 TouchPosition();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _IsInputDown = false;
    engine::Ref<ButtonPressEvents> subscribed_;
    engine::EventToken upToken_, downToken_, clickToken_;
};
