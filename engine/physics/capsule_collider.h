#pragma once
#include <glm/vec3.hpp>

#include "engine/physics/collider.h"

namespace engine {

// A capsule standing along the object's Y axis; `height` is end to end, caps included.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(const glm::vec3& center, float radius, float height)
        : center_(center), radius_(radius), height_(height) {}

    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);

    // The radius follows the larger of the X and Z scales, the height the Y scale;
    // a height below twice the radius makes a sphere.
    Shape WorldShape() const override;

private:
    glm::vec3 center_{0};
    float radius_ = 0.5f;
    float height_ = 2.f;
};

}  // namespace engine
