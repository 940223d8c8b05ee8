#pragma once
// Tweens of a transform. Each is targeted at the transform (its GameObject), so
// KillTweens(transform) stops it and destroying the object stops it silently.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace engine {

Tween DoMove(Transform& transform, const glm::vec3& worldEnd, float duration);
Tween DoLocalMove(Transform& transform, const glm::vec3& localEnd, float duration);

// One jump to `worldEnd`, `height` above the line between the start and end heights at
// its peak. The ease remaps the time of the whole flight.
Tween DoHop(Transform& transform, const glm::vec3& worldEnd, float height, float duration);

Tween DoScale(Transform& transform, const glm::vec3& localEnd, float duration);
Tween DoScale(Transform& transform, float uniformEnd, float duration);

// Out by `punch` and back, `vibrato` oscillations per second, backswings scaled by
// `elasticity` (0..1); ends exactly where it started.
Tween DoPunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
Tween DoPunchPosition(Transform& transform, const glm::vec3& punch, float duration,
                      int vibrato = 10, float elasticity = 1.0f);

// Turns about the world vertical axis only, the shorter way, until forward faces
// `worldPoint` seen from above; any tilt is kept.
Tween DoLookAtY(Transform& transform, const glm::vec3& worldPoint, float duration);

Tween DoRotate(Transform& transform, const glm::quat& worldEnd, float duration);
Tween DoLocalRotate(Transform& transform, const glm::quat& localEnd, float duration);

}  // namespace engine
