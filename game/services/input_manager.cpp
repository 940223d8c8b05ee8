/*
 * Listens to the button widget while enabled, keeping the held flag up to date and passing clicks
 * on to the static event.
 */
#include "game/services/input_manager.h"

#include "engine/core/log.h"
#include "engine/input/input.h"

glm::vec2 InputManager::TouchPosition() {
    return engine::Input::mousePosition();
}

void InputManager::OnEnable() {
    ButtonPressEvents* button = _InputButton.get();
    if (!button) {
        engine::Log::Warning("InputManager has no input button: taps will not be reported");
        return;
    }
    // The tokens belong to this widget, so it is remembered apart from _InputButton; OnDisable
    // then unsubscribes from the right one even if the authored reference has changed.
    subscribed_ = button;
    upToken_ = button->OnInputUp.Subscribe([this] { _IsInputDown = false; });
    downToken_ = button->OnInputDown.Subscribe([this] { _IsInputDown = true; });
    clickToken_ = button->OnMouseClicked.Subscribe([] { OnMouseClicked.Raise(); });
}

void InputManager::OnDisable() {
    if (ButtonPressEvents* button = subscribed_.get()) {
        button->OnInputUp.Unsubscribe(upToken_);
        button->OnInputDown.Unsubscribe(downToken_);
        button->OnMouseClicked.Unsubscribe(clickToken_);
    }
    subscribed_.reset();
}
