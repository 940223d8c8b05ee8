/*
 * Runs the simulation frame by frame and checks how bodies and their transforms drive each other.
 * Dynamic bodies write their motion into the transform, while a kinematic body takes its motion
 * from it. The tests build a scene, advance it with Frame or Frames at 1/60 second each, and then
 * read positions and velocities back.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "tests/engine/physics/physics_scene.h"

namespace physics_test {
namespace {

using PhysicsWorldTest = PhysicsFixture;

TEST_F(PhysicsWorldTest, DynamicCompoundFallsOntoStaticFloorAndComesToRest) {
    MakeFloor(0);
    Block b = MakeBlock(3, 0.6f, {0, 2, 0}, true, /*kinematic=*/false);
    Frame();
    const float afterOne = b.root->transform().position().y;
    EXPECT_LT(afterOne, 2.f);
    // The fall of 1.705 takes about 0.6 seconds, some 36 frames; the rest of the five seconds lets
    // the block settle and go to sleep.
    Frames(300);
    // 3 cells of 0.2, boxes of 0.19: the bottom faces sit 0.295 below the centre.
    EXPECT_NEAR(b.root->transform().position().y, 0.295f, 0.01f);
    EXPECT_NEAR(glm::length(b.body->velocity()), 0.f, 0.05f);
    EXPECT_TRUE(b.body->IsSleeping());
    // Bodies come to rest level on a level floor.
    EXPECT_GT(std::abs(glm::dot(b.root->transform().up(), glm::vec3(0, 1, 0))), 0.999f);
}

TEST_F(PhysicsWorldTest, StepsOncePerFixedStep) {
    GameObject* ball = GameObject::Create("ball");
    ball->transform().SetPosition({0, 100, 0});
    auto* rb = ball->AddComponent<Rigidbody>();
    ball->AddComponent<SphereCollider>();
    Frames(60);  // one second at the default fixed step of 1/60
    // Sixty steps of 9.81 / 60 add up to 9.81, so a skipped or doubled step would show here. The
    // position is given more room because stepwise integration departs from the exact 4.905 by
    // about 0.08.
    EXPECT_NEAR(rb->velocity().y, -9.81f, 0.01f);
    EXPECT_NEAR(ball->transform().position().y, 100.f - 0.5f * 9.81f, 0.1f);
}

TEST_F(PhysicsWorldTest, GravityCanChangeAndBodiesCanIgnoreIt) {
    EXPECT_EQ(Physics::gravity(), glm::vec3(0, -9.81f, 0));
    GameObject* a = GameObject::Create("a");
    auto* falling = a->AddComponent<Rigidbody>();
    GameObject* b = GameObject::Create("b");
    b->transform().SetPosition({5, 0, 0});
    auto* floating = b->AddComponent<Rigidbody>();
    floating->SetUseGravity(false);
    // Gravity is changed after both bodies exist, so it must reach bodies already in the world: 2
    // for half a second gives a speed of 1.
    Physics::SetGravity({0, 0, 2});
    Frames(30);
    EXPECT_NEAR(falling->velocity().z, 1.f, 1e-3f);
    EXPECT_NEAR(falling->velocity().y, 0.f, 1e-5f);
    EXPECT_EQ(floating->velocity(), glm::vec3(0));
    EXPECT_EQ(b->transform().position(), glm::vec3(5, 0, 0));
}

TEST_F(PhysicsWorldTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
    MakeFloor(0);
    GameObject* pusher = GameObject::Create("pusher");
    pusher->transform().SetPosition({-2, 0.5f, 0});
    auto* kin = pusher->AddComponent<Rigidbody>();
    kin->SetIsKinematic(true);
    pusher->AddComponent<BoxCollider>();
    GameObject* box = GameObject::Create("box");
    box->transform().SetPosition({0, 0.5f, 0});
    box->AddComponent<Rigidbody>();
    box->AddComponent<BoxCollider>();
    Frames(10);
    EXPECT_NEAR(pusher->transform().position().x, -2.f, 1e-6f);  // gravity leaves it alone
    for (int i = 0; i < 60; ++i) {
        // The pusher moves through its transform alone, 0.05 a frame, which is 3 units a second.
        // The simulation has to turn that into contact with the box.
        pusher->transform().Translate({0.05f, 0, 0});
        Frame();
    }
    // Moved 3 units right: the pusher's right face is at 1.5 and the box is ahead of it.
    EXPECT_GT(box->transform().position().x, 1.9f);
    RaycastHit hit;
    // Casting down at x = 1 shows that the pusher's collider went along with its transform.
    ASSERT_TRUE(Physics::Raycast({1, 3, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "pusher");
    EXPECT_NEAR(hit.point.y, 1.f, 1e-4f);
}

TEST_F(PhysicsWorldTest, DynamicBodyMovedByHandIsTeleported) {
    GameObject* go = GameObject::Create("ball");
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    go->AddComponent<SphereCollider>();
    rb->SetVelocity({1, 0, 0});
    Frames(6);
    // The jump replaces the 0.1 travelled so far and must not be read as speed: the next frame
    // adds just 1/60 to x, and the velocity stays 1.
    go->transform().SetPosition({10, 10, 10});
    Frame();
    EXPECT_NEAR(go->transform().position().x, 10.f + 1.f / 60.f, 1e-4f);
    EXPECT_NEAR(go->transform().position().y, 10.f, 1e-5f);
    EXPECT_NEAR(rb->velocity().x, 1.f, 1e-5f);
}

}  // namespace
}  // namespace physics_test
