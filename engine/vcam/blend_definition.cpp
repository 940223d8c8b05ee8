/*
 * Maps elapsed seconds to the weight of the incoming camera by dividing by the blend time, then
 * shaping the fraction with the style's easing or the custom curve.
 */
#include "engine/vcam/blend_definition.h"

#include "engine/math/easing.h"

namespace engine {
namespace {

Ease EaseOf(BlendStyle style) {
    switch (style) {
        case BlendStyle::EaseInOut:
            return Ease::InOutSine;
        case BlendStyle::EaseIn:
            return Ease::InSine;
        case BlendStyle::EaseOut:
            return Ease::OutSine;
        case BlendStyle::HardIn:
            return Ease::InCubic;
        case BlendStyle::HardOut:
            return Ease::OutCubic;
        default:
            return Ease::Linear;
    }
}

}  // namespace

bool BlendDefinition::IsInstant() const {
    return style == BlendStyle::Cut || !(time > 0.0f);
}

float BlendDefinition::Weight(float elapsed) const {
    if (IsInstant()) return 1.0f;
    const float t = elapsed / time;
    // The negated test sends NaN to 0 as well. With time 2 and elapsed 0.5, t is 0.25, which
    // Linear returns unchanged.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (style == BlendStyle::Custom && customCurve.length() > 0) return customCurve.Evaluate(t);
    return Evaluate(EaseOf(style), t);
}

}  // namespace engine
