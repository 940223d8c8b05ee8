/*
 * Converts a capsule's local centre, radius and height into a world-space shape, with setters that
 * report each edit through ShapeChanged.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine {

void CapsuleCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

Collider::Shape CapsuleCollider::WorldShape() const {
    const Transform& t = transform();
    const glm::vec3 scale = t.lossyScale();
    Shape s;
    s.kind = Shape::Kind::Capsule;
    s.center = t.TransformPoint(center_);
    s.rotation = t.rotation();
    s.radius = std::abs(radius_) * std::max(std::abs(scale.x), std::abs(scale.z));
    // Height includes both caps, so the radius comes off each half: at scale 1, height 2 and
    // radius 0.5 leave 0.5.
    s.halfSegment = std::max(0.f, std::abs(height_ * scale.y) * 0.5f - s.radius);
    return s;
}

}  // namespace engine
