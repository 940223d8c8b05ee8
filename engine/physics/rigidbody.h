#pragma once
// A simulated body. Its colliders (on its object, and below it down to the next
// body) form one compound shape. Dynamic bodies move their Transform; kinematic
// bodies follow their Transform and push dynamic ones aside.
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/component.h"

namespace engine {

namespace physics_internal {
struct BodyState;
class WorldImpl;
}  // namespace physics_internal

enum class ForceMode {
    Force,           // continuous, scaled by mass: applied over the next step
    Acceleration,    // continuous, ignoring mass
    Impulse,         // instant, scaled by mass
    VelocityChange,  // instant, ignoring mass
};

// Axes (world) along or about which the body may not move.
enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasAll(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flags)) ==
           static_cast<uint32_t>(flags);
}

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(const glm::vec3& velocity);
    // Forces act at the object's origin.
    glm::vec3 worldCenterOfMass() const;

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // A push away from `explosionPosition` at the centre of mass. Its strength
    // falls linearly from `explosionForce` at the centre to nothing at
    // `explosionRadius` (a radius of 0 reaches everywhere at full strength);
    // `upwardsModifier` lowers the centre by that much for the direction only.
    void AddExplosionForce(float explosionForce, const glm::vec3& explosionPosition,
                           float explosionRadius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics_internal::WorldImpl;
    std::unique_ptr<physics_internal::BodyState> state_;
    float mass_ = 1;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
};

}  // namespace engine
