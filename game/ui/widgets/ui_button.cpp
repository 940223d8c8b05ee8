/*
 * Turns pointer callbacks into events carrying the button itself, and scales it while pressed.
 */
#include "game/ui/widgets/ui_button.h"

#include "engine/core/transform.h"

void UIButton::Awake() {
    if (scaleFx) m_v3InitScaleButton = transform().localScale();
}

void UIButton::OnEnable() {
    // Undoes a press cut short by deactivation, when no release arrived.
    if (scaleFx) transform().SetLocalScale(m_v3InitScaleButton);
}

void UIButton::OnPointerDown(const engine::ui::PointerEventData&) {
    if (!interactable) return;
    OnMouseDown.Raise(this);
    // Computed from the saved scale, so repeated presses do not compound.
    if (scaleFx) transform().SetLocalScale(m_v3InitScaleButton * scaleRatio);
}

void UIButton::OnPointerUp(const engine::ui::PointerEventData&) {
    if (!interactable) return;
    OnMouseUp.Raise(this);
    if (scaleFx) transform().SetLocalScale(m_v3InitScaleButton);
}

void UIButton::OnPointerClick(const engine::ui::PointerEventData&) {
    if (!interactable) return;
    OnMouseClick.Raise(this);
}
