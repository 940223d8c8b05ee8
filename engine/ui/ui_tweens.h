/*
 * Builds tweens from a getter and a setter for the alpha, fill amount or value of a control. Each
 * closure holds a Ref and tests it at every call, so once the Ref is null reads give 0 and writes
 * do nothing. SetTarget names the control as the tween's target.
 */
#pragma once
// Tweens of UI controls, stopped by the control they animate.
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace engine::ui {

inline Tween DoFade(CanvasGroup& group, float endAlpha, float duration) {
    Ref<CanvasGroup> ref = &group;
    return Tween::To([ref] { return ref ? ref->alpha() : 0.f; },
                     [ref](float a) {
                         if (ref) ref->SetAlpha(a);
                     },
                     endAlpha, duration)
        .SetTarget(&group);
}

inline Tween DoFade(Graphic& graphic, float endAlpha, float duration) {
    Ref<Graphic> ref = &graphic;
    return Tween::To([ref] { return ref ? ref->alpha() : 0.f; },
                     [ref](float a) {
                         if (ref) ref->SetAlpha(a);
                     },
                     endAlpha, duration)
        .SetTarget(&graphic);
}

inline Tween DoFillAmount(Image& image, float endFill, float duration) {
    Ref<Image> ref = &image;
    return Tween::To([ref] { return ref ? ref->fillAmount() : 0.f; },
                     [ref](float f) {
                         if (ref) ref->SetFillAmount(f);
                     },
                     endFill, duration)
        .SetTarget(&image);
}

// Steps go through SetValue, so they are clamped and raise onValueChanged when the value changes.
// With whole numbers and a value of 2, steps of 2.2 and 2.4 change nothing, and 2.6 moves it to 3.
inline Tween DoValue(Slider& slider, float endValue, float duration) {
    Ref<Slider> ref = &slider;
    return Tween::To([ref] { return ref ? ref->value() : 0.f; },
                     [ref](float v) {
                         if (ref) ref->SetValue(v);
                     },
                     endValue, duration)
        .SetTarget(&slider);
}

}  // namespace engine::ui
