/*
 * Turns the settings into one constant force at start; changing them afterwards does not alter
 * that force.
 */
#include "game/tavrin_library/gravity_modifier.h"

#include "engine/core/game_object.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/physics.h"

namespace TavrinLibrary::Tools::Physics {

void GravityModifier::Start() {
    // Overwrites the authored factor: with gravity at -9.81 it becomes 9.81, pointing up.
    if (isFloating) gravityFactor = -engine::Physics::gravity().y;
    engine::ConstantForce* force = GetComponent<engine::ConstantForce>();
    if (!force) force = gameObject().AddComponent<engine::ConstantForce>();
    force->relativeForce = glm::vec3(0.f, gravityFactor, 0.f);
}

}  // namespace TavrinLibrary::Tools::Physics
