/*
 * Relays the engine button's pointer and click callbacks into the widget's own events. Awake
 * settles which button is used before OnEnable listens to it.
 */
#include "game/services/button_press_events.h"

#include "engine/core/game_object.h"

ButtonPressEvents::ButtonPressEvents() {
    OnInputDown.Subscribe([] {});
    OnInputUp.Subscribe([] {});
    OnMouseClicked.Subscribe([] {});
}

void ButtonPressEvents::Awake() {
    if (!button) button = GetComponent<engine::ui::Button>();
}

// Pairs with OnDisable, which clears the click, so switching the object off and on does not stack
// up handlers.
void ButtonPressEvents::OnEnable() {
    if (engine::ui::Button* b = button.get()) b->onClick.Subscribe([this] { OnClicked(); });
}

void ButtonPressEvents::OnDisable() {
    if (engine::ui::Button* b = button.get()) b->onClick.Clear();
}

void ButtonPressEvents::OnPointerDown(const engine::ui::PointerEventData&) {
    OnButtonPressed();
}

void ButtonPressEvents::OnPointerUp(const engine::ui::PointerEventData&) {
    OnButtonReleased();
}
