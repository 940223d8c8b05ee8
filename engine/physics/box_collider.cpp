/*
 * Converts a box's local centre and size into a world-space shape and passes each edit to
 * ShapeChanged.
 */
#include "engine/physics/box_collider.h"

#include <glm/common.hpp>

#include "engine/core/game_object.h"

namespace engine {

void BoxCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const glm::vec3& size) {
    size_ = size;
    ShapeChanged();
}

Collider::Shape BoxCollider::WorldShape() const {
    const Transform& t = transform();
    Shape s;
    s.kind = Shape::Kind::Box;
    s.center = t.TransformPoint(center_);
    s.rotation = t.rotation();
    // The absolute value keeps half extents non-negative under mirrored scales: size 2 at scale -3
    // gives 3.
    s.halfExtents = glm::abs(size_ * t.lossyScale()) * 0.5f;
    return s;
}

}  // namespace engine
