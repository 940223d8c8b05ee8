/*
 * Mirrors the scene's rigidbodies and colliders into a Bullet world and carries simulated poses
 * back. An enabled collider becomes a part of the nearest enabled body's compound shape, a static
 * object, or a trigger object. Attach sets up that role and Detach undoes it, so a change of role
 * is always a Detach followed by an Attach. Most changes are only marked when they happen: watched
 * transforms are queued, and bodies get dirty flags. Sync settles all of it, and both Step and
 * Cast run it first, so simulation and queries see the current scene.
 */
#include "engine/physics/internal/world_impl.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/internal/bullet_allocator.h"
#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/physics.h"

namespace engine::physics_internal {
namespace {

// Broadphase groups. Static colliders never meet each other or kinematic bodies,
// and triggers without a body only meet things that have one, as contacts
// between two unsimulated colliders report nothing.
constexpr int kDynamic = 1 << 0;
constexpr int kKinematic = 1 << 1;
constexpr int kStatic = 1 << 2;
constexpr int kBodyTrigger = 1 << 3;
constexpr int kStaticTrigger = 1 << 4;
constexpr int kEverything = kDynamic | kKinematic | kStatic | kBodyTrigger | kStaticTrigger;
// Bullet pairs two objects only when each one's group is in the other's mask, so these masks must
// agree in both directions. Kinematic and static leave each other out, for instance.
constexpr int kKinematicMask = kDynamic | kBodyTrigger | kStaticTrigger;
constexpr int kStaticMask = kDynamic | kBodyTrigger;
constexpr int kStaticTriggerMask = kDynamic | kKinematic | kBodyTrigger;

// Floor for box half extents and for radii, so that a collider scaled to zero still gives Bullet a
// shape with some volume.
constexpr float kSmallestSize = 1e-4f;

// The tolerance grows with the coordinates, as float rounding does. The test is on squared
// lengths, so it allows a distance of 1e-5 times scale: 0.00001 at the origin, 0.01 when the
// largest coordinate is 999.
bool SamePlace(const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 d = a - b;
    float scale = 1.f + std::max({std::abs(a.x), std::abs(a.y), std::abs(a.z)});
    return glm::dot(d, d) <= 1e-10f * scale * scale;
}

// A quaternion and its negation are the same rotation, hence the absolute value of the dot
// product.
bool SameTurn(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) >= 1.f - 1e-7f;
}

// Removes in constant time by moving the last element into the gap, so the order is not kept.
// Removing slot 0 of three puts the element from index 2 at index 0 and sets its slot to 0. `slot`
// is the removed element's own field, so the -1 must be written last: when that element is also
// the last one, the line before sets it back.
template <class T>
void SwapRemove(std::vector<T*>& list, int& slot, auto slotOf) {
    if (slot < 0) return;
    T* last = list.back();
    list[slot] = last;
    slotOf(*last) = slot;
    list.pop_back();
    slot = -1;
}

std::unique_ptr<btDefaultCollisionConfiguration> MakeConfiguration() {
    // Before the world's first allocation from Bullet.
    InstallBulletAllocator();
    return std::make_unique<btDefaultCollisionConfiguration>();
}

}  // namespace

BodyState::BodyState(Rigidbody& r) : ObjectTag(Kind::Body), owner(&r) {
    // The mass and inertia are placeholders that UpdateMass replaces before the body first enters
    // the world. With no motion state, poses are read and written directly on the body.
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &compound, btVector3(1, 1, 1));
    body = std::make_unique<btRigidBody>(info);
    // Stored as the base type because a void pointer forgets its type: readers cast back to
    // ObjectTag and check `kind` before going further.
    body->setUserPointer(static_cast<ObjectTag*>(this));
}

BodyState::~BodyState() = default;

WorldImpl::WorldImpl()
    : config_(MakeConfiguration()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                          solver_.get(), config_.get())) {
    dynamics_->setGravity(ToBt(gravity_));
    // Static colliders sleep and are moved by hand; only awake objects need new bounds.
    dynamics_->setForceUpdateAllAabbs(false);
}

WorldImpl::~WorldImpl() {
    // The scene goes first, so this only happens when a component outlives its
    // engine; leave it inert rather than pointing at a dead world.
    btCollisionObjectArray& objects = dynamics_->getCollisionObjectArray();
    // Each pass removes the last object, so the array shrinks until it is empty.
    while (objects.size() > 0) {
        btCollisionObject* o = objects[objects.size() - 1];
        if (auto* tag = static_cast<ObjectTag*>(o->getUserPointer())) {
            if (tag->kind == ObjectTag::Kind::Body) {
                auto& b = static_cast<BodyState&>(*tag);
                for (int i = b.compound.childCount(); i-- > 0;) {
                    auto* s = static_cast<ColliderState*>(b.compound.OwnerAt(i));
                    b.compound.Remove(*s);
                    s->mode = ColliderState::Mode::Off;
                    s->world = nullptr;
                    // The watches are dropped without a Release, as their pool goes away with this
                    // world and unhooks itself from the transforms.
                    s->nearestWatch = nullptr;
                    s->fartherWatches.clear();
                }
                b.inWorld = false;
                b.world = nullptr;
            } else {
                auto& s = static_cast<ColliderState&>(*tag);
                s.mode = ColliderState::Mode::Off;
                s.world = nullptr;
                s.nearestWatch = nullptr;
                s.fartherWatches.clear();
            }
        }
        dynamics_->removeCollisionObject(o);
    }
}

// ---------------------------------------------------------------- bodies

void WorldImpl::EnableBody(Rigidbody& rb) {
    // The state outlives a disable, so a body that is enabled again reuses its Bullet object.
    if (!rb.state_) rb.state_ = std::make_unique<BodyState>(rb);
    BodyState& b = *rb.state_;
    if (b.inWorld) return;
    b.world = this;
    // Must be set before the colliders are gathered below, because BodyOn only finds bodies that
    // are in the world.
    b.inWorld = true;
    b.slot = static_cast<int>(bodies_.size());
    bodies_.push_back(&b);
    Transform& t = rb.transform();
    // Recording the pose that Bullet is about to receive keeps the next SyncBody from taking it
    // for a teleport.
    b.syncedPosition = t.position();
    b.syncedRotation = t.rotation();
    b.syncedScale = t.lossyScale();
    const btTransform pose = ToBt(b.syncedPosition, b.syncedRotation);
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    // A reused body may still carry velocity and forces from before it was disabled; it starts at
    // rest.
    b.body->setLinearVelocity(btVector3(0, 0, 0));
    b.body->setAngularVelocity(btVector3(0, 0, 0));
    b.body->clearForces();
    ConfigureBody(b);
    AddBodyToWorld(b);
    // Colliders below that so far belonged elsewhere are now parts of this body.
    scratch_.clear();
    rb.gameObject().GetComponentsInChildren<Collider>(scratch_, false);
    moving_.clear();
    for (Collider* c : scratch_) {
        ColliderState* s = StateOf(*c);
        // A collider under a nearer body of its own already has the right one, and is left alone.
        if (s && s->mode != ColliderState::Mode::Off && FindBody(*c) != s->body)
            moving_.push_back(s);
    }
    for (ColliderState* s : moving_) {
        Detach(*s);
        Attach(*s);
    }
}

void WorldImpl::DisableBody(Rigidbody& rb) {
    BodyState* bp = StateOf(rb);
    if (!bp || !bp->inWorld) return;
    BodyState& b = *bp;
    RemoveBodyFromWorld(b);
    // Cleared before the colliders are attached again, so that FindBody passes over this body and
    // looks further up.
    b.inWorld = false;
    SwapRemove(bodies_, b.slot, [](BodyState& x) -> int& { return x.slot; });
    // Its colliders fall to the next body up, or become static.
    moving_.clear();
    // Collected first, because Detach edits both the compound and the trigger list that are being
    // read here.
    for (int i = 0; i < b.compound.childCount(); ++i)
        moving_.push_back(static_cast<ColliderState*>(b.compound.OwnerAt(i)));
    for (ColliderState* s : b.triggers) moving_.push_back(s);
    for (ColliderState* s : moving_) {
        Detach(*s);
        Attach(*s);
    }
    b.world = nullptr;
}

void WorldImpl::ApplyBodySettings(Rigidbody& rb) {
    BodyState* b = StateOf(rb);
    if (!b || !b->inWorld) return;
    // Bullet's flag still holds what UpdateMass last wrote, so it tells the old kind from the one
    // the component now asks for.
    const bool wasKinematic = b->body->isKinematicObject();
    if (wasKinematic != rb.isKinematic()) {
        // A new kind of body means new broadphase groups.
        RemoveBodyFromWorld(*b);
        ConfigureBody(*b);
        AddBodyToWorld(*b);
    } else {
        ConfigureBody(*b);
    }
}

void WorldImpl::ConfigureBody(BodyState& b) {
    Rigidbody& rb = *b.owner;
    btRigidBody& body = *b.body;
    const RigidbodyConstraints c = rb.constraints();
    // A factor of 0 freezes an axis and 1 leaves it free: freezing position X and Z gives (0, 1,
    // 0).
    auto axis = [&](RigidbodyConstraints flag) { return HasAll(c, flag) ? 0.f : 1.f; };
    body.setLinearFactor(btVector3(axis(RigidbodyConstraints::FreezePositionX),
                                   axis(RigidbodyConstraints::FreezePositionY),
                                   axis(RigidbodyConstraints::FreezePositionZ)));
    body.setAngularFactor(btVector3(axis(RigidbodyConstraints::FreezeRotationX),
                                    axis(RigidbodyConstraints::FreezeRotationY),
                                    axis(RigidbodyConstraints::FreezeRotationZ)));
    if (rb.useGravity() && !rb.isKinematic()) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(ToBt(gravity_));
    } else {
        // Without this flag Bullet would put world gravity back on the body when it is added to
        // the world or when the world's gravity changes.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    // Comes after setGravity, because setMassProps multiplies the stored acceleration by the new
    // mass to get the body's weight. A body that was kinematic until now gains its weight here.
    UpdateMass(b);
    if (rb.isKinematic()) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // Forced, because a plain setActivationState leaves DISABLE_DEACTIVATION in place and a
        // formerly kinematic body could then never sleep.
        body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    }
}

// Settles what Attach, Detach and Refresh only mark, so losing a thousand parts costs one refit
// and one inertia computation. The bounds come first, so that the inertia is computed from a
// compound that is up to date.
void WorldImpl::UpdateMass(BodyState& b) {
    btRigidBody& body = *b.body;
    if (b.boundsDirty) {
        b.compound.RefitBounds();
        b.boundsDirty = false;
        UpdateAabb(body);
    }
    int flags = body.getCollisionFlags();
    if (b.owner->isKinematic()) {
        body.setMassProps(0, btVector3(0, 0, 0));
        // setMassProps(0) marks the body static, which would put it to sleep for good.
        flags =
            (flags | btCollisionObject::CF_KINEMATIC_OBJECT) & ~btCollisionObject::CF_STATIC_OBJECT;
    } else {
        // Bullet reads a mass of 0 as immovable, so a dynamic body is held just above it.
        const float mass = std::max(b.owner->mass(), 1e-7f);
        // A solid cube of side 1 has inertia m/12 * (1 + 1) = m/6 about each axis; a mass of 6
        // gives 1.
        btVector3 inertia(mass / 6.f, mass / 6.f, mass / 6.f);  // a unit cube when empty
        if (b.compound.childCount() > 0) b.compound.calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        flags &= ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    }
    body.setCollisionFlags(flags);
    // The world-space inertia depends on the local inertia just set, so it has to be worked out
    // again.
    body.updateInertiaTensor();
    b.massDirty = false;
}

void WorldImpl::AddBodyToWorld(BodyState& b) {
    const bool kinematic = b.owner->isKinematic();
    dynamics_->addRigidBody(b.body.get(), kinematic ? kKinematic : kDynamic,
                            kinematic ? kKinematicMask : kEverything);
}

void WorldImpl::RemoveBodyFromWorld(BodyState& b) {
    // Its contacts go with it: what rested on it is woken while they can still be found.
    WakeTouching(*b.body);
    // `lostParts` is set and cleared together with the entry in `shrunk_`, so the find succeeds
    // whenever the flag is set. A leftover entry would have the next Sync handle a body that is
    // out of the world.
    if (b.lostParts) {
        shrunk_.erase(std::find(shrunk_.begin(), shrunk_.end(), &b));
        b.lostParts = false;
    }
    dynamics_->removeRigidBody(b.body.get());
}

// Scans every contact manifold in the world, so the cost follows the total number of pairs and not
// those of this object. A manifold may exist for bounds that merely overlap, so a close neighbour
// can be woken as well. Static and kinematic objects ignore an unforced activate().
void WorldImpl::WakeTouching(const btCollisionObject& object) {
    btDispatcher& dispatcher = *dynamics_->getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* other = m->getBody0() == &object   ? m->getBody1()
                                         : m->getBody1() == &object ? m->getBody0()
                                                                    : nullptr;
        if (other) const_cast<btCollisionObject*>(other)->activate();
    }
}

void WorldImpl::WakeWhatRestedOnShrunkBodies() {
    // Runs once per body however many parts it lost, and before the next step can drop the
    // manifolds that tell what was resting on it.
    for (BodyState* b : shrunk_) {
        WakeTouching(*b->body);
        b->lostParts = false;
    }
    shrunk_.clear();
}

void WorldImpl::UpdateAabb(btCollisionObject& object) {
    // Objects between a removal and a re-add have no broadphase entry.
    if (object.getBroadphaseHandle()) dynamics_->updateSingleAabb(&object);
}

btRigidBody* WorldImpl::LiveBody(const Rigidbody& rb) {
    BodyState* b = StateOf(rb);
    if (!b || !b->inWorld) return nullptr;
    // Pending part changes are settled first, so the caller gets a body with its current mass,
    // inertia and bounds.
    if (b->massDirty || b->boundsDirty) UpdateMass(*b);
    return b->body.get();
}

void WorldImpl::SetGravity(const glm::vec3& g) {
    gravity_ = g;
    dynamics_->setGravity(ToBt(g));
    // Bullet's own setGravity passes the new value to awake bodies only. This loop also reaches
    // sleeping ones, without waking them, so they fall correctly once something does.
    for (BodyState* b : bodies_)
        if (b->owner->useGravity() && !b->owner->isKinematic()) b->body->setGravity(ToBt(g));
}

// ---------------------------------------------------------------- colliders

void WorldImpl::EnableCollider(Collider& c) {
    if (!c.state_) c.state_ = std::make_unique<ColliderState>(c);
    ColliderState& s = *c.state_;
    if (s.mode != ColliderState::Mode::Off) return;
    s.world = this;
    Attach(s);
}

void WorldImpl::DisableCollider(Collider& c) {
    ColliderState* s = StateOf(c);
    if (!s || s->mode == ColliderState::Mode::Off) return;
    Detach(*s);
    s->world = nullptr;
}

void WorldImpl::ColliderChanged(Collider& c) {
    ColliderState* s = StateOf(c);
    if (!s || s->mode == ColliderState::Mode::Off) return;
    BodyState* body = FindBody(c);
    // Being a trigger wins over having a body: a trigger below a body stays a separate object,
    // with `body` set to the one it rides on.
    const auto mode = c.isTrigger() ? ColliderState::Mode::Trigger
                      : body        ? ColliderState::Mode::Child
                                    : ColliderState::Mode::Static;
    if (body != s->body || mode != s->mode) {
        Detach(*s);
        Attach(*s);
        return;
    }
    // Reparenting can keep the same body yet change the transforms in between, so the chain is
    // watched afresh even when nothing was attached anew.
    UnwatchChain(*s);
    Refresh(*s);
    WatchChain(*s);
}

// A Rigidbody that is disabled or was never enabled does not count, which lets FindBody go on to
// the ancestors.
BodyState* WorldImpl::BodyOn(const GameObject& go) {
    for (size_t i = 0; i < go.componentCount(); ++i)
        if (auto* rb = dynamic_cast<Rigidbody*>(go.componentAt(i)))
            if (rb->state_ && rb->state_->inWorld) return rb->state_.get();
    return nullptr;
}

// Starts at the collider's own object, so the nearest body wins: with bodies on both parent and
// grandparent, the parent's is taken.
BodyState* WorldImpl::FindBody(const Collider& c) const {
    for (Transform* t = &c.transform(); t; t = t->parent())
        if (BodyState* b = BodyOn(t->gameObject())) return b;
    return nullptr;
}

// The key decides both which shape the cache hands out and whether Refresh sees a resize. Mirrored
// scales are made positive and thin sides get the minimum: half extents (-2, 0, 1) become (2,
// 0.0001, 1). A capsule's segment may shrink to 0, which leaves a sphere.
ShapeKey WorldImpl::KeyFor(const Collider::Shape& shape) const {
    auto size = [](float v) { return std::max(std::abs(v), kSmallestSize); };
    switch (shape.kind) {
        case Collider::Shape::Kind::Box:
            return {ShapeKind::Box, size(shape.halfExtents.x), size(shape.halfExtents.y),
                    size(shape.halfExtents.z)};
        case Collider::Shape::Kind::Sphere:
            return {ShapeKind::Sphere, size(shape.radius), 0, 0};
        case Collider::Shape::Kind::Capsule:
            return {ShapeKind::Capsule, size(shape.radius), std::max(shape.halfSegment, 0.f), 0};
    }
    return {};
}

btTransform WorldImpl::LocalPose(const BodyState& b, const Collider::Shape& shape) const {
    // Scale is left out because Bullet poses are rigid; the size is already in the shape. A body
    // at (10, 0, 0) without rotation and a shape centred at (12, 1, 0) give an offset of (2, 1,
    // 0). The body's Transform is used and not its Bullet pose, which may lag until SyncBody.
    const Transform& t = b.owner->transform();
    return ToBt(t.position(), t.rotation()).inverseTimes(ToBt(shape.center, shape.rotation));
}

void WorldImpl::Attach(ColliderState& s) {
    Collider& c = *s.owner;
    BodyState* body = FindBody(c);
    const Collider::Shape shape = c.WorldShape();
    s.shape = shapes_.Acquire(KeyFor(shape));
    // Every attach takes a new serial, so a collider that was detached and attached again carries
    // a different one. Zero is skipped when the counter wraps.
    if (++nextSerial_ == 0) ++nextSerial_;
    s.serial = nextSerial_;
    s.body = body;
    if (c.isTrigger()) {
        // AddObject reads the shape, body and mode, so all three are set before it is called.
        s.mode = ColliderState::Mode::Trigger;
        AddObject(s);
        if (body) {
            // The trigger goes into two lists: the world's, which Sync walks to re-place it, and
            // the body's, which DisableBody walks to hand it on. Each slot lets Detach remove it
            // without a search.
            s.triggerSlot = static_cast<int>(bodyTriggers_.size());
            bodyTriggers_.push_back(&s);
            s.bodyTriggerSlot = static_cast<int>(body->triggers.size());
            body->triggers.push_back(&s);
        }
    } else if (body) {
        s.mode = ColliderState::Mode::Child;
        body->compound.Add(s, LocalPose(*body, shape), s.shape);
        body->boundsDirty = body->massDirty = true;
        // A sleeping body would otherwise not react to its new weight and contacts.
        body->body->activate();
    } else {
        s.mode = ColliderState::Mode::Static;
        AddObject(s);
    }
    WatchChain(s);
}

void WorldImpl::Detach(ColliderState& s) {
    // Asked for now, the watch arrives while the collider leaves Bullet; a block hit
    // detaches a thousand colliders whose watches lie all over memory.
    __builtin_prefetch(s.nearestWatch, 1);
    switch (s.mode) {
        case ColliderState::Mode::Child:
            s.body->compound.Remove(s);
            s.body->boundsDirty = s.body->massDirty = true;
            s.body->body->activate();
            // A sleeping body resting on the removed part would sleep on in mid-air.
            if (!s.body->lostParts && s.body->inWorld) {
                s.body->lostParts = true;
                shrunk_.push_back(s.body);
            }
            break;
        case ColliderState::Mode::Static:
            RemoveObject(s);
            break;
        case ColliderState::Mode::Trigger:
            RemoveObject(s);
            if (s.body) {
                SwapRemove(bodyTriggers_, s.triggerSlot,
                           [](ColliderState& x) -> int& { return x.triggerSlot; });
                SwapRemove(s.body->triggers, s.bodyTriggerSlot,
                           [](ColliderState& x) -> int& { return x.bodyTriggerSlot; });
            }
            break;
        case ColliderState::Mode::Off:
            return;
    }
    UnwatchChain(s);
    // Given back only after the compound or the world has let go of the collider, so nothing being
    // simulated still uses the shape.
    shapes_.Release(s.shape);
    s.shape = nullptr;
    s.body = nullptr;
    s.mode = ColliderState::Mode::Off;
}

void WorldImpl::AddObject(ColliderState& s) {
    if (!s.object) {
        s.object = std::make_unique<btCollisionObject>();
        s.object->setUserPointer(static_cast<ObjectTag*>(&s));
    }
    btCollisionObject& o = *s.object;
    o.setCollisionShape(s.shape);
    const Collider::Shape shape = s.owner->WorldShape();
    const btTransform pose = ToBt(shape.center, shape.rotation);
    o.setWorldTransform(pose);
    o.setInterpolationWorldTransform(pose);
    if (s.mode == ColliderState::Mode::Trigger) {
        // Overlaps are still found, but the solver pushes nothing apart.
        o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                            btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // Kept awake so that it meets sleeping bodies too.
        o.forceActivationState(DISABLE_DEACTIVATION);
        if (s.body) {
            // The trigger sits on or in its own body and would otherwise keep meeting it.
            o.setIgnoreCollisionCheck(s.body->body.get(), true);
            dynamics_->addCollisionObject(&o, kBodyTrigger, kEverything);
        } else {
            dynamics_->addCollisionObject(&o, kStaticTrigger, kStaticTriggerMask);
        }
    } else {
        o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        o.forceActivationState(ISLAND_SLEEPING);
        dynamics_->addCollisionObject(&o, kStatic, kStaticMask);
    }
}

void WorldImpl::RemoveObject(ColliderState& s) {
    btCollisionObject& o = *s.object;
    // Undoes the exclusion from AddObject, as the object is reused and may ride on another body
    // next time. `s.body` must still be the body it was added with, which is why Detach clears it
    // afterwards.
    if (s.body) o.setIgnoreCollisionCheck(s.body->body.get(), false);
    dynamics_->removeCollisionObject(&o);
}

void WorldImpl::Refresh(ColliderState& s) {
    const Collider::Shape shape = s.owner->WorldShape();
    const ShapeKey key = KeyFor(shape);
    // Comparing keys separates a resize, which needs another shape, from a plain move, which keeps
    // the one it has.
    const bool resized = !(key == ShapeCache::KeyOf(*s.shape));
    switch (s.mode) {
        case ColliderState::Mode::Child: {
            BodyState& b = *s.body;
            if (resized) {
                b.compound.Remove(s);
                shapes_.Release(s.shape);
                s.shape = shapes_.Acquire(key);
                b.compound.Add(s, LocalPose(b, shape), s.shape);
            } else {
                b.compound.Move(s, LocalPose(b, shape));
            }
            // Even a part that only moved shifts the compound's bounds and inertia.
            b.boundsDirty = b.massDirty = true;
            b.body->activate();
            break;
        }
        case ColliderState::Mode::Static:
        case ColliderState::Mode::Trigger:
            if (resized) {
                // A new shape under a live object would confuse Bullet's pair caches.
                RemoveObject(s);
                shapes_.Release(s.shape);
                s.shape = shapes_.Acquire(key);
                // Mode, serial and list slots stay as they are, so Sync can refresh triggers while
                // looping over `bodyTriggers_`.
                AddObject(s);
            } else {
                const btTransform pose = ToBt(shape.center, shape.rotation);
                s.object->setWorldTransform(pose);
                s.object->setInterpolationWorldTransform(pose);
                // Static objects sleep and Bullet skips their bounds during a step, so a moved one
                // would stay in its old place in the broadphase without this.
                UpdateAabb(*s.object);
            }
            break;
        case ColliderState::Mode::Off:
            break;
    }
}

void WorldImpl::WatchChain(ColliderState& s) {
    // A trigger riding on a body is re-placed every sync instead.
    if (s.mode == ColliderState::Mode::Trigger && s.body) return;
    // A part of a body moves with it; only the transforms between the two matter.
    Transform* stop = s.mode == ColliderState::Mode::Child ? &s.body->owner->transform() : nullptr;
    // For a static collider every ancestor up to the root can move it, so all are watched. For a
    // part two levels below its body, its own transform and its parent's are watched; a part on
    // the body's own object needs none. A transform that cannot be watched is skipped.
    for (Transform* t = &s.owner->transform(); t && t != stop; t = t->parent())
        if (TransformWatches::Watch* w = watches_.Acquire(*t)) {
            if (!s.nearestWatch)
                s.nearestWatch = w;
            else
                s.fartherWatches.push_back(w);
        }
}

void WorldImpl::UnwatchChain(ColliderState& s) {
    // Release accepts null, so a collider that watches nothing needs no check.
    watches_.Release(s.nearestWatch);
    s.nearestWatch = nullptr;
    for (TransformWatches::Watch* w : s.fartherWatches) watches_.Release(w);
    s.fartherWatches.clear();
}

void WorldImpl::RefreshBelow(Transform& changed) {
    walk_.clear();
    walk_.push_back(&changed);
    // Uses an explicit stack, so deep hierarchies cannot exhaust the call stack.
    while (!walk_.empty()) {
        Transform* t = walk_.back();
        walk_.pop_back();
        GameObject& go = t->gameObject();
        if (t != &changed) {
            // Below another body, colliders ride on it and are placed relative to it.
            if (BodyOn(go)) continue;
        }
        for (size_t i = 0; i < go.componentCount(); ++i) {
            auto* c = dynamic_cast<Collider*>(go.componentAt(i));
            ColliderState* s = c ? StateOf(*c) : nullptr;
            // Refresh reads the current pose, so a collider reached twice, once through its parent
            // and once through itself, ends up in the same place.
            if (s && s->mode != ColliderState::Mode::Off) Refresh(*s);
        }
        for (Transform* child = t->firstChild(); child; child = child->nextSibling())
            walk_.push_back(child);
    }
}

// A static or trigger object stands for one collider, so `childIndex` matters only for a body,
// where it picks the part of the compound.
ColliderState* WorldImpl::ColliderAt(const btCollisionObject& object, int childIndex) {
    auto* tag = static_cast<ObjectTag*>(object.getUserPointer());
    if (!tag) return nullptr;
    if (tag->kind == ObjectTag::Kind::Collider) return static_cast<ColliderState*>(tag);
    return static_cast<ColliderState*>(static_cast<BodyState*>(tag)->compound.OwnerAt(childIndex));
}

// ---------------------------------------------------------------- stepping

void WorldImpl::SyncBody(BodyState& b) {
    Transform& t = b.owner->transform();
    const glm::vec3 scale = t.lossyScale();
    if (scale != b.syncedScale) {
        // Every part's size and offset scale with the body.
        b.syncedScale = scale;
        // Copied first, because Refresh takes a resized part out of the compound and adds it
        // again, which would disturb a loop over its children.
        moving_.clear();
        for (int i = 0; i < b.compound.childCount(); ++i)
            moving_.push_back(static_cast<ColliderState*>(b.compound.OwnerAt(i)));
        for (ColliderState* s : moving_) Refresh(*s);
    }
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    // Only the scene moves a kinematic body, so any change counts; a dynamic body's
    // Transform was written from Bullet and reads back with rounding.
    const bool moved =
        b.owner->isKinematic()
            ? position != b.syncedPosition || rotation != b.syncedRotation
            : !SamePlace(position, b.syncedPosition) || !SameTurn(rotation, b.syncedRotation);
    if (moved) {
        b.syncedPosition = position;
        b.syncedRotation = rotation;
        const btTransform pose = ToBt(position, rotation);
        b.body->setWorldTransform(pose);
        // A kinematic body keeps its old interpolation pose, and Bullet derives its velocity from
        // the difference: 0.1 units in a step of 0.02 seconds is 5 units per second.
        if (!b.owner->isKinematic()) {
            // Moved by hand: a teleport, not a motion to derive a velocity from.
            b.body->setInterpolationWorldTransform(pose);
            b.body->activate();
        }
        UpdateAabb(*b.body);
    }
    if (b.boundsDirty || b.massDirty) UpdateMass(b);
}

void WorldImpl::PullBody(BodyState& b) {
    const btTransform& pose = b.body->getWorldTransform();
    Transform& t = b.owner->transform();
    t.SetPositionAndRotation(ToGlm(pose.getOrigin()), ToGlm(pose.getRotation()));
    // Read back from the Transform instead of copied from Bullet, so the next SyncBody compares
    // against what the hierarchy really stored.
    b.syncedPosition = t.position();
    b.syncedRotation = t.rotation();
    // Bullet computed the bounds before it moved the body in this step, so a cast right after it
    // would otherwise cull against the old place.
    UpdateAabb(*b.body);
}

void WorldImpl::Sync() {
    if (!shrunk_.empty()) WakeWhatRestedOnShrunkBodies();
    // Goes before SyncBody, because refreshed parts mark their bodies dirty and SyncBody settles
    // that in the same pass.
    watches_.Drain([this](Transform& t) { RefreshBelow(t); });
    for (BodyState* b : bodies_) SyncBody(*b);
    for (ColliderState* s : bodyTriggers_) Refresh(*s);
}

void WorldImpl::Step(float dt) {
    Sync();
    for (BodyState* b : bodies_) {
        b->velocityBeforeStep = ToGlm(b->body->getLinearVelocity());
        // A body that falls asleep during the step has still moved in it, so it needs one last
        // pull.
        b->wasActive = b->body->isActive();
    }
    // With a substep limit of 0, Bullet takes a single step of exactly `dt` and carries no
    // leftover time over to the next call.
    dynamics_->stepSimulation(dt, 0, dt);
    for (BodyState* b : bodies_)
        if (!b->owner->isKinematic() && (b->wasActive || b->body->isActive())) PullBody(*b);
    contacts_.AfterStep(*this);
}

bool WorldImpl::Cast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                     RaycastHit& hit, float maxDistance, LayerMask layerMask) {
    hit = RaycastHit{};
    const float length = glm::length(direction);
    // The tests are negated so that NaN fails them as well; a zero direction, a non-positive
    // distance or a negative radius all report no hit.
    if (!(length > 1e-12f) || !(maxDistance > 0) || !(radius >= 0)) return false;
    // Bullet's trees are single precision; an endless cast still ends somewhere.
    const float reach = std::min(maxDistance, 1e7f);
    Sync();
    QueryHit q;
    // Normalizing keeps distances in world units: direction (0, 0, 5) with a maximum of 10 reaches
    // 10 units, not 50.
    if (!query_.Cast(*broadphase_, origin, direction / length, radius, reach, layerMask, q))
        return false;
    hit.point = q.point;
    hit.normal = q.normal;
    hit.distance = q.distance;
    hit.collider = q.collider->owner;
    // Stays null for a collider that belongs to no body.
    hit.rigidbody = q.collider->body ? q.collider->body->owner : nullptr;
    return true;
}

}  // namespace engine::physics_internal
