/*
 * Creates tween records for transforms and fills in what each kind needs to know about its end.
 * The Do functions go through small helpers that share Make, which binds the record to the
 * GameObject. Start values are not read here: the TweenManager captures them when the tween first
 * steps past its delay, so the transform may still change until then.
 */
#include "engine/tween/transform_tweens.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

TweenManager::Created Make(Transform& transform, TweenKind kind, float duration) {
    auto made = TweenManager::Current().Create(kind, duration);
    const Handle object = transform.gameObject().handle();
    // `object` names the transform to write to, while `target` is what the tween is stopped by.
    // SetTarget later replaces only `target`, so the tween goes on moving the same object.
    made.record.object = object;
    made.record.target = object;
    return made;
}

Tween MakeTo(Transform& transform, TweenKind kind, const glm::vec3& end, float duration) {
    auto made = Make(transform, kind, duration);
    made.record.to = glm::vec4(end, 0.0f);
    return Tween(made.id);
}

Tween MakePunch(Transform& transform, TweenKind kind, const glm::vec3& punch, float duration,
                int vibrato, float elasticity) {
    auto made = Make(transform, kind, duration);
    made.record.to = glm::vec4(punch, 0.0f);
    // A negative vibrato becomes 0, and an elasticity of 1.5 becomes 1.
    made.record.vibrato = std::max(vibrato, 0);
    made.record.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return Tween(made.id);
}

Tween MakeRotation(Transform& transform, TweenKind kind, const glm::quat& end, float duration) {
    auto made = Make(transform, kind, duration);
    // At full progress the stored rotation is written as it is, without slerp, so it has to be of
    // unit length here.
    made.record.toRotation = glm::normalize(end);
    return Tween(made.id);
}

}  // namespace

Tween DoMove(Transform& transform, const glm::vec3& worldEnd, float duration) {
    return MakeTo(transform, TweenKind::Move, worldEnd, duration);
}

Tween DoLocalMove(Transform& transform, const glm::vec3& localEnd, float duration) {
    return MakeTo(transform, TweenKind::LocalMove, localEnd, duration);
}

Tween DoHop(Transform& transform, const glm::vec3& worldEnd, float height, float duration) {
    auto made = Make(transform, TweenKind::Hop, duration);
    made.record.to = glm::vec4(worldEnd, 0.0f);
    made.record.height = height;
    return Tween(made.id);
}

Tween DoScale(Transform& transform, const glm::vec3& localEnd, float duration) {
    return MakeTo(transform, TweenKind::Scale, localEnd, duration);
}

Tween DoScale(Transform& transform, float uniformEnd, float duration) {
    return MakeTo(transform, TweenKind::Scale, glm::vec3(uniformEnd), duration);
}

Tween DoPunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato,
                   float elasticity) {
    return MakePunch(transform, TweenKind::PunchScale, punch, duration, vibrato, elasticity);
}

Tween DoPunchPosition(Transform& transform, const glm::vec3& punch, float duration, int vibrato,
                      float elasticity) {
    return MakePunch(transform, TweenKind::PunchPosition, punch, duration, vibrato, elasticity);
}

Tween DoLookAtY(Transform& transform, const glm::vec3& worldPoint, float duration) {
    // Here `to` holds the point to look at, not an end value; the turn in degrees is worked out
    // from it at startup.
    return MakeTo(transform, TweenKind::LookAtY, worldPoint, duration);
}

Tween DoRotate(Transform& transform, const glm::quat& worldEnd, float duration) {
    return MakeRotation(transform, TweenKind::Rotate, worldEnd, duration);
}

Tween DoLocalRotate(Transform& transform, const glm::quat& localEnd, float duration) {
    return MakeRotation(transform, TweenKind::LocalRotate, localEnd, duration);
}

}  // namespace engine
