#pragma once
// What a solid contact reports to OnCollisionEnter. The pointers and the contact
// list live only for the duration of the call; keep Refs to hold on to anything.
#include <glm/vec3.hpp>
#include <span>

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
    glm::vec3 point{0};
    glm::vec3 normal{0};   // from the other collider towards this one
    float separation = 0;  // negative while the two overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body, if it has one
    glm::vec3 relativeVelocity{0};   // the other's velocity minus this one's, before the contact
    std::span<const ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts[index]; }
    GameObject& gameObject() const;
    Transform& transform() const;
};

}  // namespace engine
