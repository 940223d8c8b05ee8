/*
 * Keeps a body's settings in the component and passes them to Bullet through WorldImpl while the
 * body is in a world. Velocities, forces and sleep state are not stored here: they go directly to
 * the btRigidBody that LiveBody returns. Without a live body, writes to those do nothing and reads
 * give zero or false, whereas settings are still remembered in their fields.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/internal/world_impl.h"
#include "engine/physics/physics_world.h"

namespace engine {

using physics_internal::ToBt;
using physics_internal::ToGlm;

namespace {
// Null covers both a missing state and a state that is in no world, so callers need one test.
physics_internal::WorldImpl* WorldOf(const std::unique_ptr<physics_internal::BodyState>& s) {
    return s ? s->world : nullptr;
}
}  // namespace

Rigidbody::Rigidbody() = default;

// WorldImpl lists raw BodyState pointers, so a body still in a world has to leave it before state_
// is freed.
Rigidbody::~Rigidbody() {
    if (auto* world = WorldOf(state_)) world->DisableBody(*this);
}

void Rigidbody::OnEnable() {
    Engine::Current().Service<PhysicsWorld>().impl().EnableBody(*this);
}

void Rigidbody::OnDisable() {
    if (auto* world = WorldOf(state_)) world->DisableBody(*this);
}

void Rigidbody::SetMass(float mass) {
    mass_ = mass;
    if (auto* world = WorldOf(state_)) world->ApplyBodySettings(*this);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    if (auto* world = WorldOf(state_)) world->ApplyBodySettings(*this);
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    if (auto* world = WorldOf(state_)) world->ApplyBodySettings(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    if (auto* world = WorldOf(state_)) world->ApplyBodySettings(*this);
}

namespace {
btRigidBody* Live(const Rigidbody& rb, const std::unique_ptr<physics_internal::BodyState>& s) {
    auto* world = WorldOf(s);
    return world ? world->LiveBody(rb) : nullptr;
}
}  // namespace

glm::vec3 Rigidbody::velocity() const {
    btRigidBody* b = Live(*this, state_);
    return b ? ToGlm(b->getLinearVelocity()) : glm::vec3(0);
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
    btRigidBody* b = Live(*this, state_);
    if (!b || isKinematic_) return;
    // Bullet's setter does not apply the linear factor itself; multiplying per axis keeps an axis
    // with factor 0 still.
    b->setLinearVelocity(ToBt(v) * b->getLinearFactor());
    // Bullet does not move a sleeping body, so a new velocity needs the body awake to show.
    b->activate();
}

glm::vec3 Rigidbody::angularVelocity() const {
    btRigidBody* b = Live(*this, state_);
    return b ? ToGlm(b->getAngularVelocity()) : glm::vec3(0);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& v) {
    btRigidBody* b = Live(*this, state_);
    if (!b || isKinematic_) return;
    b->setAngularVelocity(ToBt(v) * b->getAngularFactor());
    b->activate();
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
    return transform().position();
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    btRigidBody* b = Live(*this, state_);
    if (!b || isKinematic_) return;
    const btVector3 f = ToBt(force);
    // Bullet keeps the inverse mass; m turns the two mass-ignoring modes into a plain force or
    // impulse.
    const btScalar m = 1 / b->getInvMass();
    // Forces gather until the step, impulses change the velocity at once. On a free axis with mass
    // 2 and f = 4, Force accelerates by 2, Acceleration by 4 (force 8), Impulse adds 2 to the
    // velocity and VelocityChange adds 4 (impulse 8).
    switch (mode) {
        case ForceMode::Force:
            b->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            b->applyCentralForce(f * m);
            break;
        case ForceMode::Impulse:
            b->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            b->applyCentralImpulse(f * m);
            break;
    }
    b->activate();
}

void Rigidbody::AddRelativeForce(const glm::vec3& force, ForceMode mode) {
    // Only the rotation is applied, so the object's scale does not change the strength.
    AddForce(transform().rotation() * force, mode);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    btRigidBody* b = Live(*this, state_);
    if (!b || isKinematic_) return;
    const btVector3 t = ToBt(torque);
    // The world inertia turns an angular acceleration into a torque.
    auto inertiaTimes = [&](const btVector3& a) {
        // Local inertia is one value per body axis, so the vector is turned into body axes, scaled
        // there and turned back.
        const btMatrix3x3& r = b->getWorldTransform().getBasis();
        return r * (b->getLocalInertia() * (r.transpose() * a));
    };
    switch (mode) {
        case ForceMode::Force:
            b->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            b->applyTorque(inertiaTimes(t));
            break;
        case ForceMode::Impulse:
            b->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            // The change is already a velocity, so inertia plays no part, but the angular factor
            // must be applied by hand.
            b->setAngularVelocity(b->getAngularVelocity() + t * b->getAngularFactor());
            break;
    }
    b->activate();
}

void Rigidbody::AddExplosionForce(float explosionForce, const glm::vec3& explosionPosition,
                                  float explosionRadius, float upwardsModifier, ForceMode mode) {
    const glm::vec3 centre = worldCenterOfMass();
    const float distance = glm::length(centre - explosionPosition);
    if (explosionRadius > 0 && distance > explosionRadius) return;
    // With radius 10, distance 4 and force 500, the falloff is 0.6 and the push 300. Distance is
    // measured from the true centre, before upwardsModifier shifts it.
    const float falloff = explosionRadius > 0 ? 1.f - distance / explosionRadius : 1.f;
    // Lowering the centre tilts the push upwards without changing its reach.
    const glm::vec3 away = centre - (explosionPosition - glm::vec3(0, upwardsModifier, 0));
    const float length = glm::length(away);
    // With no direction left, the division below would give NaN. A blast exactly at the centre
    // still pushes straight up if upwardsModifier is positive.
    if (length < 1e-6f) return;
    AddForce(away / length * (explosionForce * falloff), mode);
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* b = Live(*this, state_);
    return b && b->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    // The forced form also wakes objects flagged static or kinematic, which a plain activate()
    // skips.
    if (btRigidBody* b = Live(*this, state_)) b->activate(true);
}

}  // namespace engine
