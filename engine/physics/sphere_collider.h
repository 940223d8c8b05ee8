#pragma once
#include <glm/vec3.hpp>

#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(const glm::vec3& center, float radius) : center_(center), radius_(radius) {}

    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);

    // The radius grows with the largest axis of the object's scale.
    Shape WorldShape() const override;

private:
    glm::vec3 center_{0};
    float radius_ = 0.5f;
};

}  // namespace engine
