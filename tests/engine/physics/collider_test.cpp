/*
 * Exercises what colliders offer whatever their shape: closest point, bounds, the body they belong
 * to and edits made while in the world. Each test builds its own small hierarchy on the physics
 * fixture and reads the answers straight back without running a frame, so changes to bodies, sizes
 * and flags have to be visible to the very next query.
 */
#include "engine/physics/collider.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "tests/engine/physics/physics_scene.h"

namespace physics_test {
namespace {

using ColliderTest = PhysicsFixture;

void ExpectNear(const glm::vec3& a, const glm::vec3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-5f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-5f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-5f) << what;
}

TEST_F(ColliderTest, ClosestPointLiesOnTheSolidOrIsThePointItself) {
    GameObject* go = GameObject::Create("shapes");
    go->transform().SetPosition({10, 0, 0});
    go->transform().SetRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0, 0, 1)));
    // Half sizes are (1, 2, 3); after the turn the box reaches 2 along world X and 1 along Y, so
    // its far side is at x = 12.
    auto* box = go->AddComponent<BoxCollider>(glm::vec3(0), glm::vec3(2, 4, 6));
    // Local (0, 1, 0) turns to world -X, which puts the centre at (9, 0, 0) and the point nearest
    // the origin at x = 8.
    auto* ball = go->AddComponent<SphereCollider>(glm::vec3(0, 1, 0), 1.f);
    // Height 3 less two radii of 0.5 leaves an axis from x = 9 to 11, with the caps ending at 8.5
    // and 11.5.
    auto* pill = go->AddComponent<CapsuleCollider>(glm::vec3(0), 0.5f, 3.f);
    // Turned a quarter about Z: local Y points along world -X.
    struct Case {
        const char* what;
        Collider* collider;
        glm::vec3 query, expected;
    } cases[] = {
        {"box, beyond its long side", box, {20, 0, 0}, {12, 0, 0}},
        {"box, beyond a corner", box, {20, 5, 9}, {12, 1, 3}},
        {"box, inside", box, {10.5f, 0.5f, 0}, {10.5f, 0.5f, 0}},
        {"sphere, centred at local y 1", ball, {0, 0, 0}, {8, 0, 0}},
        {"sphere, inside", ball, {9, 0.2f, 0}, {9, 0.2f, 0}},
        {"capsule, beside its axis", pill, {10.5f, 4, 0}, {10.5f, 0.5f, 0}},
        {"capsule, past its end", pill, {0, 0, 0}, {8.5f, 0, 0}},
    };
    for (const auto& c : cases) ExpectNear(c.collider->ClosestPoint(c.query), c.expected, c.what);
}

TEST_F(ColliderTest, BoundsEncloseTheTurnedShape) {
    GameObject* go = GameObject::Create("box");
    go->transform().SetPosition({1, 2, 3});
    go->transform().SetRotation(glm::angleAxis(glm::radians(45.f), glm::vec3(0, 1, 0)));
    go->transform().SetLocalScale({2, 2, 2});
    auto* box = go->AddComponent<BoxCollider>(glm::vec3(0), glm::vec3(1, 1, 1));
    const Bounds b = box->bounds();
    ExpectNear(b.center, {1, 2, 3}, "centre");
    // Scaled by 2, the half sizes are 1. At 45 degrees X and Z each reach cos 45 + sin 45 =
    // sqrt(2), while Y, the turning axis, keeps 1.
    ExpectNear(b.extents, {std::sqrt(2.f), 1, std::sqrt(2.f)}, "extents");
    ExpectNear(box->ClosestPointOnBounds({10, 2, 3}), {1 + std::sqrt(2.f), 2, 3}, "on bounds");
    EXPECT_TRUE(b.Contains({1, 2.9f, 3}));
    EXPECT_FALSE(b.Contains({1, 3.1f, 3}));
}

TEST_F(ColliderTest, AttachedRigidbodyIsTheNearestBodyAbove) {
    GameObject* root = GameObject::Create("root");
    auto* outer = root->AddComponent<Rigidbody>();
    GameObject* mid = GameObject::Create("mid", &root->transform());
    GameObject* inner = GameObject::Create("inner", &mid->transform());
    auto* innerBody = inner->AddComponent<Rigidbody>();
    auto* onRoot = root->AddComponent<BoxCollider>();
    auto* onMid = mid->AddComponent<BoxCollider>();
    auto* onInner = inner->AddComponent<BoxCollider>();
    auto* loose = GameObject::Create("loose")->AddComponent<BoxCollider>();
    EXPECT_EQ(onRoot->attachedRigidbody(), outer);
    EXPECT_EQ(onMid->attachedRigidbody(), outer);
    EXPECT_EQ(onInner->attachedRigidbody(), innerBody);
    EXPECT_EQ(loose->attachedRigidbody(), nullptr);
    // A body leaving hands its colliders to the next one up.
    innerBody->SetEnabled(false);
    EXPECT_EQ(onInner->attachedRigidbody(), outer);
    outer->SetEnabled(false);
    EXPECT_EQ(onMid->attachedRigidbody(), nullptr);
    // A body added beside the disabled one has to pick up colliders that were there before it.
    root->AddComponent<Rigidbody>();
    EXPECT_NE(onMid->attachedRigidbody(), nullptr);
}

TEST_F(ColliderTest, TriggerFlagAndSizeCanChangeInTheWorld) {
    GameObject* go = GameObject::Create("box");
    auto* box = go->AddComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, hit));
    // The default box is one unit deep, so its near face at z = -0.5 is 4.5 from the ray's start.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
    box->SetSize({1, 1, 3});
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, hit));
    // A depth of 3 brings the near face to -1.5; moving the centre to z = 1 below puts it back at
    // -0.5.
    EXPECT_NEAR(hit.distance, 3.5f, 1e-5f);
    box->SetCenter({0, 0, 1});
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
    box->SetIsTrigger(true);
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, hit));  // casts see triggers
    EXPECT_TRUE(hit.collider->isTrigger());
    // The next cast must already miss, with no frame in between.
    DestroyImmediate(box);
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, hit));
}

}  // namespace
}  // namespace physics_test
