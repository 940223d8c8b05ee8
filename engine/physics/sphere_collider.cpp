/*
 * Describes a sphere collider in world space, computed from the transform on each request; both
 * setters announce their change through ShapeChanged.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine {

void SphereCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

Collider::Shape SphereCollider::WorldShape() const {
    const Transform& t = transform();
    const glm::vec3 scale = t.lossyScale();
    Shape s;
    s.kind = Shape::Kind::Sphere;
    s.center = t.TransformPoint(center_);
    s.rotation = t.rotation();
    // Absolute values keep mirrored objects valid: radius 0.5 under scale (1, -3, 2) gives 1.5.
    s.radius =
        std::abs(radius_) * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return s;
}

}  // namespace engine
