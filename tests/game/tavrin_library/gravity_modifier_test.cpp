/*
 * Checks that GravityModifier drives a ConstantForce on its object, by letting physics run and
 * reading the resulting velocities. One second is 60 frames here, and the bodies have mass one, so
 * a force reads directly as an acceleration.
 */
#include "game/tavrin_library/gravity_modifier.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/scene.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "tests/support/game_fixture.h"

using TavrinLibrary::Tools::Physics::GravityModifier;

namespace {

class GravityModifierTest : public GameFixture {
protected:
    engine::Rigidbody* Body(const char* name, bool floating, float factor) {
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* body = go->AddComponent<engine::Rigidbody>();
        go->AddComponent<engine::SphereCollider>();
        // The fields are set in the callback, as part of adding the component, so they are in
        // place before its Start reads them.
        go->AddComponentWith<GravityModifier>([&](GravityModifier& g) {
            g.isFloating = floating;
            g.gravityFactor = factor;
        });
        return body;
    }
};

TEST_F(GravityModifierTest, AFloatingBodyOfMassOneHangsStill) {
    engine::Rigidbody* floating = Body("balloon", true, 0.f);
    engine::Rigidbody* plain = Body("stone", false, 0.f);
    Frames(60);
    auto* modifier = floating->GetComponent<GravityModifier>();
    // The factor was given as 0, so a floating body has its factor replaced by the strength of
    // gravity, which is what cancels the fall.
    EXPECT_FLOAT_EQ(modifier->gravityFactor, -engine::Physics::gravity().y);
    EXPECT_NEAR(floating->velocity().y, 0.f, 1e-3f);
    EXPECT_LT(plain->velocity().y, -9.f);
}

TEST_F(GravityModifierTest, TheFactorPushesAlongTheObjectsOwnUp) {
    engine::Rigidbody* body = Body("feather", false, 4.f);
    Frame();  // Start sets the force
    auto* force = body->GetComponent<engine::ConstantForce>();
    ASSERT_NE(force, nullptr);
    // The factor goes into the relative force, which turns with the object, while the world force
    // stays zero.
    EXPECT_EQ(force->relativeForce, glm::vec3(0.f, 4.f, 0.f));
    EXPECT_EQ(force->force, glm::vec3(0.f));
    Frames(59);
    EXPECT_NEAR(body->velocity().y, 4.f - 9.81f, 0.05f);  // one second at 4 - g

    engine::Rigidbody* upsideDown = Body("upside down", false, 9.81f);
    // Half a turn about x points the object's up at the ground, so 9.81 of push adds to 9.81 of
    // gravity: about -19.62 after one second.
    upsideDown->transform().SetRotation(glm::angleAxis(glm::radians(180.f), glm::vec3(1, 0, 0)));
    Frames(60);
    EXPECT_NEAR(upsideDown->velocity().y, -2.f * 9.81f, 0.05f);  // its own up is world down
}

TEST_F(GravityModifierTest, AnAuthoredConstantForceIsReused) {
    engine::GameObject* go = engine::GameObject::Create("kite");
    go->AddComponent<engine::Rigidbody>();
    auto* own = go->AddComponent<engine::ConstantForce>();
    // A sideways world force set beforehand shows whether the modifier overwrites more than it
    // needs.
    own->force = glm::vec3(1.f, 0.f, 0.f);
    go->AddComponentWith<GravityModifier>([](GravityModifier& g) { g.gravityFactor = 2.f; });
    Frame();
    std::vector<engine::ConstantForce*> forces;
    go->GetComponents(forces);
    // A second ConstantForce would mean that the existing one was ignored, and both would act on
    // the body.
    ASSERT_EQ(forces.size(), 1u);
    EXPECT_EQ(own->relativeForce, glm::vec3(0.f, 2.f, 0.f));
    EXPECT_EQ(own->force, glm::vec3(1.f, 0.f, 0.f));
}

}  // namespace
