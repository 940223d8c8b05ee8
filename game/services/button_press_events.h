#pragma once
// The input button widget over the play area: reports pointer down, pointer up and its
// button's click as three events, each of which starts with a handler that does nothing.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_handlers.h"

class ButtonPressEvents : public engine::Component,
                          public engine::ui::IPointerDownHandler,
                          public engine::ui::IPointerUpHandler {
public:
    ButtonPressEvents();

    engine::Event<> OnInputDown;
    engine::Event<> OnInputUp;
    engine::Event<> OnMouseClicked;
    // Authored; when not set, the button on this object.
    engine::Ref<engine::ui::Button> button;

    void OnButtonPressed() { OnInputDown.Raise(); }
    void OnButtonReleased() { OnInputUp.Raise(); }
    void OnClicked() { OnMouseClicked.Raise(); }

    void OnPointerDown(const engine::ui::PointerEventData& data) override;
    void OnPointerUp(const engine::ui::PointerEventData& data) override;

    void Awake() override;
    void OnEnable() override;
    // Removes every listener from the button's click, not only its own.
    void OnDisable() override;
};
