/*
 * Keeps a number inside its range and shows it by moving the anchors of the fill and handle
 * rectangles. Value changes all pass through Set, which clamps, ignores an unchanged result,
 * redraws and then raises the event if asked. UpdateVisuals turns the value into a 0..1 fraction,
 * and the direction picks the axis and the end it grows from.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Slider::SetMinValue(float v) {
    if (v == minValue_) return;
    minValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    if (v == maxValue_) return;
    maxValue_ = v;
    Set(value_, true);
    // Set redraws only if the value itself moved, yet the fraction depends on the range: 5 in
    // 0..10 stays 5 when the maximum becomes 20, but drops from 0.5 to 0.25.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    if (on == wholeNumbers_) return;
    wholeNumbers_ = on;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.f;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, n));
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the initial value into the range without raising onValueChanged.
    Set(value_, false);
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    if (std::isnan(v)) v = minValue_;
    // With min above max the range is read from min, as the bar is drawn from its start.
    float clamped = Mathf::Clamp(v, minValue_, maxValue_);
    // So 2.5 becomes 2 and 3.5 becomes 4.
    if (wholeNumbers_) clamped = std::nearbyint(clamped);  // half to even, as the game rounds
    return clamped;
}

void Slider::Set(float v, bool notify) {
    const float clamped = ClampValue(v);
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    // Raised last, so a listener reads the new value, and one that sets the same value again ends
    // at the equality test.
    if (notify) onValueChanged.Raise(value_);
}

int Slider::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fillRect_.get()) {
        glm::vec2 anchorMin(0.f), anchorMax(1.f);
        Image* image = fill->gameObject().GetComponent<Image>();
        if (image && image->type() == Image::Type::Filled) {
            // The rectangle keeps its full anchors here, as the image itself shows the fraction.
            image->SetFillAmount(n);
        } else if (reversed()) {
            // At n = 0.25 the fill spans 0.75 to 1, growing from the far end.
            anchorMin[a] = 1.f - n;
        } else {
            anchorMax[a] = n;
        }
        fill->SetAnchors(anchorMin, anchorMax);
    }
    if (RectTransform* handle = handleRect_.get()) {
        glm::vec2 anchorMin(0.f), anchorMax(1.f);
        // Both anchors meet at one point along the axis, while across it the handle spans the
        // parent.
        anchorMin[a] = anchorMax[a] = reversed() ? 1.f - n : n;
        handle->SetAnchors(anchorMin, anchorMax);
    }
}

}  // namespace engine::ui
