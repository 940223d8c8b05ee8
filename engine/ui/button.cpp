/*
 * Passes clicks of pointer button 0 to the same guarded raise that direct calls use.
 */
#include "engine/ui/button.h"

namespace engine::ui {

void Button::OnPointerClick(const PointerEventData& data) {
    if (data.button != 0) return;
    Click();
}

void Button::Click() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Raise();
}

}  // namespace engine::ui
