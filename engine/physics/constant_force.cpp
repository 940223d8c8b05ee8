/*
 * Looks up the Rigidbody at every fixed step and applies whichever forces are non-zero, doing
 * nothing without a body.
 */
#include "engine/physics/constant_force.h"

#include "engine/physics/rigidbody.h"

namespace engine {

void ConstantForce::FixedUpdate() {
    Rigidbody* body = GetComponent<Rigidbody>();
    if (!body) return;
    if (force != glm::vec3(0)) body->AddForce(force);
    if (relativeForce != glm::vec3(0)) body->AddRelativeForce(relativeForce);
}

}  // namespace engine
