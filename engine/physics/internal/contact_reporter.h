#pragma once
// Turns Bullet's contact manifolds after a step into the components' trigger and
// collision calls. Everything is read out of Bullet first and delivered after,
// because the calls may disable, move or destroy colliders; a call whose collider
// has left the world by its turn is dropped.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/physics/internal/contact_tracker.h"

class btPersistentManifold;

namespace engine::physics_internal {

class WorldImpl;
struct ColliderState;

class ContactReporter {
public:
    void AfterStep(WorldImpl& world);

private:
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };
    struct Event {
        Kind kind;
        TrackedPair pair;
        // CollisionEnter: contacts seen from a (then b) at points_[first, first + count),
        // from b at [first + count, first + 2 * count).
        int first = 0;
        int count = 0;
        glm::vec3 velocityOfBSeenFromA{0};
    };

    void Gather(WorldImpl& world);
    void AddCollisionEvent(const TrackedPair& pair);
    void Deliver(const Event& e);

    ContactTracker tracker_;
    std::vector<const btPersistentManifold*> manifolds_;  // this step's, by TrackedPair::source
    std::vector<TrackedPair> began_, ended_;
    std::vector<Event> events_;
    std::vector<ContactPoint> points_;
};

}  // namespace engine::physics_internal
