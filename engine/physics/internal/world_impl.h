#pragma once
// The Bullet side of one physics world: a body per enabled Rigidbody with one
// compound of its colliders, a collision object per static collider and per
// trigger, all kept in step with the scene. Only engine/physics sees this header.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/internal/compound_shape.h"
#include "engine/physics/internal/contact_reporter.h"
#include "engine/physics/internal/scene_query.h"
#include "engine/physics/internal/shape_cache.h"
#include "engine/physics/internal/transform_watches.h"
#include "engine/physics/rigidbody.h"

namespace engine {
struct RaycastHit;
}

namespace engine::physics_internal {

struct BodyState;
class WorldImpl;

// What a Bullet collision object's user pointer leads to.
struct ObjectTag {
    enum class Kind : uint8_t { Body, Collider };
    explicit ObjectTag(Kind k) : kind(k) {}
    Kind kind;
};

struct ColliderState : ObjectTag, CompoundChild {
    enum class Mode : uint8_t { Off, Child, Static, Trigger };
    explicit ColliderState(Collider& c) : ObjectTag(Kind::Collider), owner(&c) {}

    Collider* owner;
    WorldImpl* world = nullptr;  // while it is in one
    Mode mode = Mode::Off;
    uint32_t serial = 0;        // new each time it joins the world; pairs are keyed by it
    BodyState* body = nullptr;  // the body it is a part of (Child) or rides on (Trigger)
    btCollisionShape* shape = nullptr;
    std::unique_ptr<btCollisionObject> object;  // Static and Trigger only
    int triggerSlot = -1;                       // in WorldImpl::bodyTriggers_
    int bodyTriggerSlot = -1;                   // in BodyState::triggers
    // The transforms whose moves move it. The nearest is kept apart, as most colliders
    // (a body's voxels) have no other, and letting go of it then needs no second fetch.
    TransformWatches::Watch* nearestWatch = nullptr;
    std::vector<TransformWatches::Watch*> fartherWatches;
};

struct BodyState : ObjectTag {
    explicit BodyState(Rigidbody& r);
    ~BodyState();

    Rigidbody* owner;
    WorldImpl* world = nullptr;
    bool inWorld = false;
    int slot = -1;  // in WorldImpl::bodies_
    CompoundShape compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderState*> triggers;
    bool boundsDirty = false;
    bool massDirty = true;
    glm::vec3 syncedPosition{0};
    glm::quat syncedRotation{1, 0, 0, 0};
    glm::vec3 syncedScale{1};
    glm::vec3 velocityBeforeStep{0};
    bool wasActive = false;
    bool lostParts = false;  // listed in WorldImpl::shrunk_
};

class WorldImpl {
public:
    WorldImpl();
    ~WorldImpl();
    WorldImpl(const WorldImpl&) = delete;
    WorldImpl& operator=(const WorldImpl&) = delete;

    // ---- scene events
    void EnableBody(Rigidbody& rb);
    void DisableBody(Rigidbody& rb);
    void ApplyBodySettings(Rigidbody& rb);
    void EnableCollider(Collider& c);
    void DisableCollider(Collider& c);
    // Its parent, trigger flag or size changed.
    void ColliderChanged(Collider& c);

    // ---- simulation
    // Brings Bullet up to date with every change in the scene since the last call.
    void Sync();
    void Step(float dt);
    bool Cast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
              float maxDistance, LayerMask layerMask);

    glm::vec3 gravity() const { return gravity_; }
    void SetGravity(const glm::vec3& g);

    // The Bullet body of an enabled Rigidbody, its mass and bounds up to date; else null.
    btRigidBody* LiveBody(const Rigidbody& rb);

    // ---- inspection (tests, diagnostics)
    btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }
    const ShapeCache& shapes() const { return shapes_; }
    size_t watchCount() const { return watches_.liveCount(); }
    static ColliderState* StateOf(const Collider& c) { return c.state_.get(); }
    static BodyState* StateOf(const Rigidbody& rb) { return rb.state_.get(); }
    static ColliderState* ColliderAt(const btCollisionObject& object, int childIndex);

private:
    friend class ContactReporter;

    static BodyState* BodyOn(const GameObject& go);
    BodyState* FindBody(const Collider& c) const;
    void Attach(ColliderState& s);
    void Detach(ColliderState& s);
    void Refresh(ColliderState& s);
    void RefreshBelow(Transform& changed);
    void WatchChain(ColliderState& s);
    void UnwatchChain(ColliderState& s);
    ShapeKey KeyFor(const Collider::Shape& shape) const;
    btTransform LocalPose(const BodyState& b, const Collider::Shape& shape) const;
    void AddObject(ColliderState& s);
    void RemoveObject(ColliderState& s);
    void AddBodyToWorld(BodyState& b);
    void RemoveBodyFromWorld(BodyState& b);
    // Wakes the bodies touching `object`: what rested on it may have lost its hold.
    void WakeTouching(const btCollisionObject& object);
    void WakeWhatRestedOnShrunkBodies();
    void UpdateMass(BodyState& b);
    void SyncBody(BodyState& b);
    void PullBody(BodyState& b);
    void ConfigureBody(BodyState& b);
    void UpdateAabb(btCollisionObject& object);

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    glm::vec3 gravity_{0, -9.81f, 0};

    ShapeCache shapes_;
    TransformWatches watches_;
    std::vector<BodyState*> bodies_;
    // Bodies that lost colliders since the last step; what touched them is woken then.
    std::vector<BodyState*> shrunk_;
    std::vector<ColliderState*> bodyTriggers_;  // triggers riding on a body, re-placed every sync
    uint32_t nextSerial_ = 0;
    SceneQuery query_;
    ContactReporter contacts_;
    std::vector<Collider*> scratch_;
    std::vector<ColliderState*> moving_;
    std::vector<Transform*> walk_;
};

}  // namespace engine::physics_internal
