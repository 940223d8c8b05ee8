#pragma once
// A control that raises onClick when tapped (pressed and released on it) while
// it is interactable.
#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData& data) override;
    // Raises onClick as a tap would: only while active and interactable.
    void Click();
};

}  // namespace engine::ui
