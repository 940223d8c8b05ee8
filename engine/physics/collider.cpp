/*
 * Connects colliders to the physics world and answers geometric queries about them. Enabling goes
 * through the PhysicsWorld service; later changes, disabling and destruction are forwarded only
 * while state_ points to a world. The box and nearest-point queries instead compute a new
 * WorldShape on each call, so they don't depend on that link.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/collision.h"
#include "engine/physics/internal/world_impl.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {
physics_internal::WorldImpl* WorldOf(const std::unique_ptr<physics_internal::ColliderState>& s) {
    return s ? s->world : nullptr;
}
}  // namespace

Collider::Collider() = default;

Collider::~Collider() {
    // The subclass part is already destroyed here, so nothing reached from this call may use
    // WorldShape, which is pure virtual at this level.
    if (auto* world = WorldOf(state_)) world->DisableCollider(*this);
}

void Collider::OnEnable() {
    Engine::Current().Service<PhysicsWorld>().impl().EnableCollider(*this);
}

void Collider::OnDisable() {
    if (auto* world = WorldOf(state_)) world->DisableCollider(*this);
}

void Collider::OnTransformParentChanged() {
    if (auto* world = WorldOf(state_)) world->ColliderChanged(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (auto* world = WorldOf(state_)) world->ColliderChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // While linked to a world, the body recorded there is the answer, null meaning static;
    // otherwise the hierarchy is searched.
    if (state_ && state_->world) return state_->body ? state_->body->owner : nullptr;
    return gameObject().GetComponentInParent<Rigidbody>();
}

Bounds Collider::bounds() const {
    const Shape s = WorldShape();
    const glm::mat3 r = glm::mat3_cast(s.rotation);
    glm::vec3 extents(0);
    switch (s.kind) {
        case Shape::Kind::Box:
            // Each column of r is a box axis in world space. Half extents of 1 turned 45 degrees
            // about Y reach about 1.41 on X and Z.
            for (int i = 0; i < 3; ++i) extents += glm::abs(r[i]) * s.halfExtents[i];
            break;
        case Shape::Kind::Sphere:
            extents = glm::vec3(s.radius);
            break;
        case Shape::Kind::Capsule:
            extents = glm::abs(r[1]) * s.halfSegment + glm::vec3(s.radius);
            break;
    }
    return Bounds{s.center, extents};
}

glm::vec3 Collider::ClosestPoint(const glm::vec3& position) const {
    const Shape s = WorldShape();
    const glm::vec3 local = glm::inverse(s.rotation) * (position - s.center);
    glm::vec3 nearest = local;
    switch (s.kind) {
        case Shape::Kind::Box:
            nearest = glm::clamp(local, -s.halfExtents, s.halfExtents);
            break;
        case Shape::Kind::Sphere:
        case Shape::Kind::Capsule: {
            const float h = s.kind == Shape::Kind::Capsule ? s.halfSegment : 0.f;
            // A sphere has h = 0, which reduces the axis to its centre, so both kinds share this
            // path.
            const glm::vec3 axis(0, std::clamp(local.y, -h, h), 0);
            const glm::vec3 out = local - axis;
            const float len = glm::length(out);
            // Inside points keep nearest = local. With h and radius 0.5, local (2, 0, 0) becomes
            // (0.5, 0, 0).
            if (len > s.radius) nearest = axis + out * (s.radius / len);
            break;
        }
    }
    return s.center + s.rotation * nearest;
}

GameObject& Collision::gameObject() const {
    return collider->gameObject();
}

Transform& Collision::transform() const {
    // The body may sit on a parent object, so this can differ from the transform of gameObject().
    return rigidbody ? rigidbody->transform() : collider->transform();
}

}  // namespace engine
