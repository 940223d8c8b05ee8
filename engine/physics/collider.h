#pragma once
// Base of the box, sphere and capsule colliders. A collider on an object with a
// Rigidbody, or below one without a body of its own, is a part of that body's
// shape; any other collider is static. Triggers report overlaps instead of
// pushing back. Colliders follow their object's activation, destruction,
// re-parenting and movement on their own.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/component.h"
#include "engine/physics/bounds.h"

namespace engine {

class Rigidbody;
namespace physics_internal {
struct ColliderState;
class WorldImpl;
}  // namespace physics_internal

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    // The body this collider is a part of, or null for a static collider.
    Rigidbody* attachedRigidbody() const;

    // The world-space box around the collider.
    Bounds bounds() const;
    // The point of the collider nearest to `position`; `position` itself when inside.
    glm::vec3 ClosestPoint(const glm::vec3& position) const;
    // The point of bounds() nearest to `position`.
    glm::vec3 ClosestPointOnBounds(const glm::vec3& position) const {
        return bounds().ClosestPoint(position);
    }

    // The collider's solid in world space, its sizes scaled by the object's scale.
    struct Shape {
        enum class Kind { Box, Sphere, Capsule };
        Kind kind = Kind::Box;
        glm::vec3 center{0};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 halfExtents{0};  // box
        float radius = 0;          // sphere, capsule
        float halfSegment = 0;     // capsule: half the length of its axis, along local Y
    };
    virtual Shape WorldShape() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

protected:
    Collider();
    // Subclasses call this after a change of their size or centre.
    void ShapeChanged();

private:
    friend class physics_internal::WorldImpl;
    std::unique_ptr<physics_internal::ColliderState> state_;
    bool isTrigger_ = false;
};

}  // namespace engine
