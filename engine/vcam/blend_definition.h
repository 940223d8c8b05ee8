#pragma once
// How the brain moves from one virtual camera to the next: a style and a time.
#include <cstdint>

#include "engine/math/animation_curve.h"

namespace engine {

// Values are stable: authored data stores them as numbers.
enum class BlendStyle : std::int32_t {
    Cut = 0,
    EaseInOut = 1,
    EaseIn = 2,
    EaseOut = 3,
    HardIn = 4,
    HardOut = 5,
    Linear = 6,
    Custom = 7,  // follows customCurve
};

struct BlendDefinition {
    BlendStyle style = BlendStyle::EaseInOut;
    float time = 2.0f;  // seconds
    // Weight over normalised time for Custom; a curve without keys blends linearly.
    AnimationCurve customCurve;

    // Cuts, zero and negative times finish at once.
    bool IsInstant() const;
    // Weight of the new camera at `elapsed` seconds: 0 at the start, exactly 1 from the end on.
    float Weight(float elapsed) const;
};

}  // namespace engine
