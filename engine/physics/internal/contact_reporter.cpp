/*
 * Compares the contacts Bullet holds after a step with those of the step before, and calls the
 * components on both sides of each trigger pair that began or ended and of each collision that
 * began. Gather turns manifolds into tracked pairs, the tracker sorts out what changed, and the
 * result is copied into events_ and points_ before Deliver makes the first call. From then on
 * nothing reads Bullet's contacts, so the calls are free to change the world. The vectors are
 * members so that their memory serves again in the next step.
 */
#include "engine/physics/internal/contact_reporter.h"

#include <algorithm>
#include <exception>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/internal/world_impl.h"

namespace engine::physics_internal {
namespace {

// Still in the world as the same collider that touched.
bool Live(Collider* c, uint32_t serial) {
    // A collider that left and joined again carries a new serial, so an event recorded for its
    // earlier stay does not reach it.
    if (!c) return false;
    const ColliderState* s = WorldImpl::StateOf(*c);
    return s && s->mode != ColliderState::Mode::Off && s->serial == serial;
}

// A collider without a body counts as standing still.
glm::vec3 VelocityOf(const ColliderState& s) {
    return s.body ? s.body->velocityBeforeStep : glm::vec3(0);
}

template <class F>
void SendToComponents(GameObject& target, F&& call) {
    // A call may destroy the target or change its components, so the object, its active state and
    // its component count are read again on every turn of the loop.
    Ref<GameObject> ref(&target);
    for (size_t i = 0;; ++i) {
        GameObject* go = ref.get();
        if (!go || !go->activeInHierarchy() || i >= go->componentCount()) return;
        Component* c = go->componentAt(i);
        if (!c->isActiveAndEnabled()) continue;
        // An exception ends only the call that threw; the remaining components still get theirs.
        try {
            call(*c);
        } catch (const std::exception& e) {
            Log::Error("contact call on {} threw: {}", go->ToString(), e.what());
        } catch (...) {
            Log::Error("contact call on {} threw", go->ToString());
        }
    }
}

}  // namespace

void ContactReporter::AfterStep(WorldImpl& world) {
    // Gather must come before Finish: it asks the tracker which pairs touched in the last step,
    // and Finish replaces that record with this step's.
    Gather(world);
    tracker_.Finish(began_, ended_);
    events_.clear();
    points_.clear();
    for (const TrackedPair& p : began_) {
        if (p.trigger)
            events_.push_back({Kind::TriggerEnter, p});
        else
            AddCollisionEvent(p);
    }
    // Collisions that ended make no event. An ended pair is last step's copy, so its source is no
    // index into the present manifolds_.
    for (const TrackedPair& p : ended_)
        if (p.trigger) events_.push_back({Kind::TriggerExit, p});
    // The pointers belong to Bullet and may not outlive a call that removes a collider; what
    // delivery needs is already in points_.
    manifolds_.clear();
    for (const Event& e : events_) Deliver(e);
}

void ContactReporter::Gather(WorldImpl& world) {
    manifolds_.clear();
    btDispatcher& dispatcher = *world.dispatcher_;
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        // Bullet keeps a manifold while two bounding boxes overlap, even with no contact points in
        // it.
        if (points == 0) continue;
        // A manifold holds one child pair; its points all name the same children.
        const btManifoldPoint& first = m->getContactPoint(0);
        ColliderState* a = WorldImpl::ColliderAt(*m->getBody0(), first.m_index0);
        ColliderState* b = WorldImpl::ColliderAt(*m->getBody1(), first.m_index1);
        // Colliders of one body never report each other. Two without a body have null for both,
        // which must not count as the same body.
        if (!a || !b || a == b || (a->body && a->body == b->body)) continue;
        const bool trigger =
            a->mode == ColliderState::Mode::Trigger || b->mode == ColliderState::Mode::Trigger;
        if (trigger && !a->body && !b->body) continue;
        // Distances are negative in penetration, so the smallest is the deepest: points at 0.01
        // and -0.002 give -0.002, which counts as touching. With 0.01 alone, the pair is kept only
        // if it touched in the last step.
        float deepest = first.getDistance();
        for (int k = 1; k < points; ++k)
            deepest = std::min(deepest, m->getContactPoint(k).getDistance());
        // The key is the same whichever collider Bullet lists first, so a swap between steps does
        // not look like a new pair.
        const uint64_t key = PairKey(a->serial, b->serial);
        // Touching begins at contact and lasts while Bullet keeps the points, so a
        // resting body does not flicker in and out.
        if (deepest > 0 && !tracker_.WasTouching(key)) continue;
        TrackedPair pair;
        pair.key = key;
        pair.a = a->owner;
        pair.b = b->owner;
        pair.serialA = a->serial;
        pair.serialB = b->serial;
        pair.trigger = trigger;
        pair.source = static_cast<int>(manifolds_.size());
        manifolds_.push_back(m);
        tracker_.Add(pair);
    }
}

// Relies on running before any component is called: the manifold, both colliders and their states
// are still as Gather found them.
void ContactReporter::AddCollisionEvent(const TrackedPair& pair) {
    const btPersistentManifold& m = *manifolds_[pair.source];
    Collider* a = pair.a.get();
    Collider* b = pair.b.get();
    Event e{Kind::CollisionEnter, pair};
    // An index and not a pointer, because points_ may move as later events add to it.
    e.first = static_cast<int>(points_.size());
    e.count = m.getNumContacts();
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < e.count; ++k) {
            const btManifoldPoint& p = m.getContactPoint(k);
            ContactPoint cp;
            cp.point = ToGlm((p.m_positionWorldOnA + p.m_positionWorldOnB) * 0.5f);
            // Bullet's normal points from b to a.
            cp.normal = ToGlm(side == 0 ? p.m_normalWorldOnB : -p.m_normalWorldOnB);
            cp.separation = p.getDistance();
            cp.thisCollider = side == 0 ? a : b;
            cp.otherCollider = side == 0 ? b : a;
            points_.push_back(cp);
        }
    }
    // With a falling at (0, -5, 0) and b at rest this is (0, 5, 0); b is given the negated value,
    // (0, -5, 0).
    e.velocityOfBSeenFromA =
        VelocityOf(*WorldImpl::StateOf(*b)) - VelocityOf(*WorldImpl::StateOf(*a));
    events_.push_back(e);
}

void ContactReporter::Deliver(const Event& e) {
    const TrackedPair& p = e.pair;
    // Tested again before each side, since the first side's calls may remove either collider. It
    // also means that an exit brought about by a collider leaving the world is delivered to
    // neither side.
    auto live = [&] { return Live(p.a.get(), p.serialA) && Live(p.b.get(), p.serialB); };
    for (int side = 0; side < 2; ++side) {
        if (!live()) return;
        Collider& self = side == 0 ? *p.a.get() : *p.b.get();
        Collider& other = side == 0 ? *p.b.get() : *p.a.get();
        switch (e.kind) {
            case Kind::TriggerEnter:
                SendToComponents(self.gameObject(), [&](Component& c) { c.OnTriggerEnter(other); });
                break;
            case Kind::TriggerExit:
                SendToComponents(self.gameObject(), [&](Component& c) { c.OnTriggerExit(other); });
                break;
            case Kind::CollisionEnter: {
                Collision collision;
                collision.collider = &other;
                collision.rigidbody = other.attachedRigidbody();
                collision.relativeVelocity =
                    side == 0 ? e.velocityOfBSeenFromA : -e.velocityOfBSeenFromA;
                // With first 6 and count 3, a gets points 6 to 8 and b gets 9 to 11. The span
                // views points_ itself, so it holds only until the next step refills that vector.
                collision.contacts = std::span<const ContactPoint>(
                    points_.data() + e.first + side * e.count, static_cast<size_t>(e.count));
                SendToComponents(self.gameObject(),
                                 [&](Component& c) { c.OnCollisionEnter(collision); });
                break;
            }
        }
    }
}

}  // namespace engine::physics_internal
