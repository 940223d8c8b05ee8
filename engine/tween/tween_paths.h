#pragma once
// The shapes tweens follow, as pure functions of progress, so they can be checked
// without a scene.
#include <glm/vec3.hpp>

#include "engine/math/animation_curve.h"
#include "engine/math/easing.h"

namespace engine {

// A named ease, or an authored curve when one is given (the curve is not owned).
struct TweenEase {
    Ease ease = Ease::OutQuad;
    const AnimationCurve* curve = nullptr;
    float Evaluate(float t) const { return curve ? curve->Evaluate(t) : engine::Evaluate(ease, t); }
};

// One jump from `start` to `end` at (already eased) progress p: the horizontal
// coordinates and the base height move linearly, while the height above that base
// rises by `height` over the first half (quadratic ease-out) and falls back over the
// second (quadratic ease-in). p = 1 gives `end` exactly; p = 0.5 is `height` above
// the midpoint of the two heights.
glm::vec3 HopPosition(const glm::vec3& start, const glm::vec3& end, float height, float p);

// How many legs a punch of this vibrato (oscillations per second) and duration has.
int PunchLegCount(int vibrato, float duration);

// Offset of a punch from its resting value at normalised time t in [0, 1]: out to
// `punch`, then back and forth with decaying strength (the backswings scaled by
// `elasticity`, 0..1), ending at exactly zero. Later legs last longer; each leg is
// shaped by `ease`.
glm::vec3 PunchOffset(const glm::vec3& punch, int legs, float elasticity, float t,
                      const TweenEase& ease);

}  // namespace engine
