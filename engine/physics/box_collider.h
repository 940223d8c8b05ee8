/*
 * Holds a box collider's centre and size in the object's own space; both are read-only from
 * outside, so that every later edit goes through a setter calling ShapeChanged.
 */
#pragma once
#include <glm/vec3.hpp>

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const glm::vec3& center, const glm::vec3& size) : center_(center), size_(size) {}

    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    const glm::vec3& size() const { return size_; }
    void SetSize(const glm::vec3& size);

    Shape WorldShape() const override;

private:
    glm::vec3 center_{0};
    glm::vec3 size_{1};
};

}  // namespace engine
