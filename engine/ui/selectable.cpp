/*
 * Turns pointer events and the interactable switch into one of four states, and moves the target
 * graphic's tint to match. The pointer handlers set a flag and call ApplyState, which records the
 * state in shown_ and either sets the tint at once or starts a fade. Starting a fade changes no
 * colour by itself: RefreshVisual has to be called with the elapsed time to carry it forward. That
 * same call picks up canvas group changes, which reach this class in no other way while it stays
 * untouched.
 */
#include "engine/ui/selectable.h"

#include <glm/common.hpp>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

void Selectable::SetInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    ApplyState(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::Resolve(gameObject()).interactable;
}

void Selectable::SetTransition(Transition t) {
    transition_ = t;
    ApplyState(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    ApplyState(true);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    ApplyState(true);
}

// The order of the tests is the priority. A press whose pointer slides off stays Pressed, since
// OnPointerExit leaves pointerDown_ alone.
Selectable::SelectionState Selectable::currentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(const PointerEventData& data) {
    if (data.button != 0) return;
    pointerDown_ = true;
    ApplyState(false);
}

void Selectable::OnPointerUp(const PointerEventData& data) {
    if (data.button != 0) return;
    pointerDown_ = false;
    ApplyState(false);
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    pointerInside_ = true;
    ApplyState(false);
}

void Selectable::OnPointerExit(const PointerEventData&) {
    pointerInside_ = false;
    ApplyState(false);
}

void Selectable::RefreshVisual(float unscaledDelta) {
    if (currentState() != shown_) ApplyState(false);
    // Passing this test means the length is above the elapsed time, so a zero length never reaches
    // the division below.
    if (fadeElapsed_ >= fadeLength_) return;
    Graphic* g = targetGraphic_.get();
    if (!g || transition_ != Transition::ColorTint) return;
    fadeElapsed_ += unscaledDelta;
    // With a 0.1 second fade and steps of 0.04, t runs 0.4, 0.8, then 1 by the clamp, and the next
    // call stops at the test above.
    const float t = Mathf::Clamp01(fadeElapsed_ / fadeLength_);
    g->SetTint(glm::mix(from_, to_, t));
}

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ApplyState(true);
}

void Selectable::OnDisable() {
    // A disabled control may miss the matching up or exit event, so stale flags would bring it
    // back pressed or highlighted.
    pointerDown_ = pointerInside_ = false;
    shown_ = SelectionState::Normal;
    fadeElapsed_ = fadeLength_ = 0.f;
    // Leaves the graphic untinted, as it looks without the control.
    if (Graphic* g = targetGraphic_.get(); g && transition_ == Transition::ColorTint)
        g->SetTint(glm::vec4(1.f));
}

glm::vec4 Selectable::TintFor(SelectionState s) const {
    switch (s) {
        case SelectionState::Highlighted:
            return colors_.highlightedColor * colors_.colorMultiplier;
        case SelectionState::Pressed:
            return colors_.pressedColor * colors_.colorMultiplier;
        case SelectionState::Disabled:
            return colors_.disabledColor * colors_.colorMultiplier;
        case SelectionState::Normal:
            break;
    }
    return colors_.normalColor * colors_.colorMultiplier;
}

void Selectable::ApplyState(bool instant) {
    shown_ = currentState();
    if (transition_ != Transition::ColorTint) return;
    Graphic* g = targetGraphic_.get();
    if (!g) return;
    const glm::vec4 target = TintFor(shown_);
    // The negated comparison also sends a NaN duration down the instant path.
    if (instant || !(colors_.fadeDuration > 0.f)) {
        g->SetTint(target);
        from_ = to_ = target;
        fadeElapsed_ = fadeLength_ = 0.f;
        return;
    }
    // fadeLength_ keeps its value after a fade ends, so a finished fade to the same tint is
    // skipped too.
    if (target == to_ && fadeLength_ > 0.f) return;  // already fading there
    // Starting from the tint now on the graphic lets a fade interrupted halfway turn back without
    // a jump.
    from_ = g->tint();
    to_ = target;
    fadeElapsed_ = 0.f;
    fadeLength_ = colors_.fadeDuration;
}

}  // namespace engine::ui
