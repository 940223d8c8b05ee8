/*
 * Checks the constant force component by running frames and reading back the body's velocity:
 * world and local forces add up, act on every step and stop once it is disabled.
 */
#include "engine/physics/constant_force.h"

#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "tests/engine/physics/physics_scene.h"

namespace physics_test {
namespace {

using ConstantForceTest = PhysicsFixture;

TEST_F(ConstantForceTest, PushesEveryStepInWorldAndOwnAxes) {
    GameObject* go = GameObject::Create("float");
    go->transform().SetRotation(glm::angleAxis(glm::radians(180.f), glm::vec3(1, 0, 0)));
    auto* rb = go->AddComponent<Rigidbody>();
    go->AddComponent<SphereCollider>();
    auto* push = go->AddComponent<ConstantForce>();
    // Upside down, its own -Y is world up: this cancels gravity for a mass of 1.
    push->relativeForce = {0, -9.81f, 0};
    push->force = {2, 0, 0};
    Frames(60);
    EXPECT_NEAR(rb->velocity().y, 0.f, 1e-4f);
    // A force of 2 on a mass of 1 gives 2 m/s after 60 frames, which make up one second.
    EXPECT_NEAR(rb->velocity().x, 2.f, 1e-3f);
    push->SetEnabled(false);
    Frames(60);
    // Gravity alone now acts for one more second.
    EXPECT_NEAR(rb->velocity().y, -9.81f, 1e-2f);
}

TEST_F(ConstantForceTest, DoesNothingWithoutABody) {
    GameObject* go = GameObject::Create("alone");
    go->AddComponent<ConstantForce>()->force = {1, 0, 0};
    Frames(10);
    EXPECT_EQ(go->transform().position(), glm::vec3(0));
}

}  // namespace
}  // namespace physics_test
