/*
 * Ties a WorldImpl to one engine: a FixedStep hook drives Step, and all else passes straight to
 * the implementation.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/internal/world_impl.h"
#include "engine/physics/physics.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine), impl_(std::make_unique<physics_internal::WorldImpl>()) {
    // The lambda captures this, so the destructor must remove the hook; its body runs before impl_
    // is destroyed.
    hook_ = engine_.AddHook(FramePhase::FixedStep, [this](float dt) { Step(dt); });
}

PhysicsWorld::~PhysicsWorld() {
    engine_.RemoveHook(hook_);
}

glm::vec3 PhysicsWorld::gravity() const {
    return impl_->gravity();
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    impl_->SetGravity(gravity);
}

void PhysicsWorld::Step(float dt) {
    impl_->Step(dt);
}

bool PhysicsWorld::Cast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                        RaycastHit& hit, float maxDistance, LayerMask layerMask) {
    return impl_->Cast(origin, radius, direction, hit, maxDistance, layerMask);
}

}  // namespace engine
