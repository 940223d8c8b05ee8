/*
 * Forwards casts and gravity to the PhysicsWorld of the current engine, looked up anew on each
 * call. Rays and sphere sweeps share one Cast, a ray being a sweep of radius 0.
 */
#include "engine/physics/physics.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

// The body is tried first, so a hit on a child collider yields the object that carries the whole
// compound, not the child.
Transform* RaycastHit::transform() const {
    if (Rigidbody* rb = rigidbody.get()) return &rb->transform();
    if (Collider* c = collider.get()) return &c->transform();
    return nullptr;
}

namespace Physics {
namespace {
PhysicsWorld& World() {
    return Engine::Current().Service<PhysicsWorld>();
}
}  // namespace

bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
             float maxDistance, LayerMask layerMask) {
    return World().Cast(origin, 0.f, direction, hit, maxDistance, layerMask);
}

bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                float maxDistance, LayerMask layerMask) {
    return World().Cast(origin, radius, direction, hit, maxDistance, layerMask);
}

glm::vec3 gravity() {
    return World().gravity();
}

void SetGravity(const glm::vec3& gravity) {
    World().SetGravity(gravity);
}

}  // namespace Physics
}  // namespace engine
