#pragma once
// The physics world of one engine (a service): it steps the simulation once per
// fixed step, keeping Transforms and bodies in step both ways, and reports
// trigger and collision contacts to the components of both objects.
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/layers.h"

namespace engine {

struct RaycastHit;
namespace physics_internal {
class WorldImpl;
}

class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    glm::vec3 gravity() const;
    void SetGravity(const glm::vec3& gravity);

    // One simulation step of `dt` seconds: Transforms of static and kinematic
    // colliders go in, dynamic bodies come out, contacts are reported. The engine
    // calls it every fixed step.
    void Step(float dt);

    // `direction` need not be unit length; radius 0 casts a ray.
    bool Cast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
              float maxDistance, LayerMask layerMask);

    physics_internal::WorldImpl& impl() { return *impl_; }

private:
    Engine& engine_;
    HookId hook_;
    std::unique_ptr<physics_internal::WorldImpl> impl_;
};

}  // namespace engine
