/*
 * Builds small scenes of blocks, walls and single colliders and checks what ray and sphere casts
 * report about them. The tests place objects, cast, and compare the RaycastHit with values worked
 * out by hand from the geometry. No frame is stepped in between, so a change to a transform, a
 * layer or an active or enabled flag has to show in the very next cast.
 */
#include "engine/physics/physics.h"

#include <cmath>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "tests/engine/physics/physics_scene.h"

namespace physics_test {
namespace {

using PhysicsTest = PhysicsFixture;

// A default block: 5 cells of 0.2 per edge, boxes of 0.19, centred at (0, 1, 0);
// its front faces (towards -z) lie at z = -0.495.
struct SphereCastCase {
    const char* what;
    glm::vec3 origin;
    // Indices count from the block's lowest corner: at x = 0.2 the cell centres -0.4, -0.2, 0,
    // 0.2, 0.4 give index 3.
    glm::ivec3 cell;
    // How far the sphere's centre travels before its surface touches, hence the radius taken off:
    // 5 - 0.495 - 0.25 = 4.255 for a face met head on.
    float distance;
};

TEST_F(PhysicsTest, SphereCastReportsTheVoxelItTouchesFirst) {
    Block b = MakeBlock(5, 1.f, {0, 1, 0});
    const SphereCastCase cases[] = {
        {"face on", {0.2f, 1.2f, -5}, {3, 3, 0}, 5 - 0.495f - 0.25f},
        // Passing 0.205 beside the block, the sphere meets the vertical edge of
        // the corner column: (0.205)^2 + dz^2 = 0.25^2.
        {"edge", {0.7f, 1.2f, -5}, {4, 3, 0}, 5 - 0.495f - std::sqrt(0.0625f - 0.205f * 0.205f)},
        {"below the middle", {0, 0.55f, -5}, {2, 0, 0}, 5 - 0.495f - 0.25f},
    };
    for (const auto& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::SphereCast(c.origin, 0.25f, {0, 0, 1}, hit, 20.f)) << c.what;
        EXPECT_EQ(hit.collider.get(), b.At(c.cell.x, c.cell.y, c.cell.z)) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.what;
        EXPECT_EQ(hit.rigidbody.get(), b.body) << c.what;
        // The collider is a voxel's, yet the transform is the root's, which belongs to the body. A
        // collider without a body gives its own transform, as the ball further down shows.
        EXPECT_EQ(hit.transform(), &b.root->transform()) << c.what;
    }
}

// The sphere runs down the middle column of the block. Its radius of 0.05 fits the hole, whose
// neighbours begin 0.105 from the axis, so each voxel taken away exposes the next one behind it.
// Both ways of removal are tried: deactivating the object and disabling the collider.
TEST_F(PhysicsTest, SphereCastSeesThroughARemovedVoxel) {
    Block b = MakeBlock(5, 1.f, {0, 1, 0});
    b.At(2, 2, 0)->gameObject().SetActive(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 1, -5}, 0.05f, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider.get(), b.At(2, 2, 1));
    b.At(2, 2, 1)->SetEnabled(false);
    ASSERT_TRUE(Physics::SphereCast({0, 1, -5}, 0.05f, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider.get(), b.At(2, 2, 2));
    b.At(2, 2, 0)->gameObject().SetActive(true);
    ASSERT_TRUE(Physics::SphereCast({0, 1, -5}, 0.05f, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider.get(), b.At(2, 2, 0));
}

TEST_F(PhysicsTest, RayNormalsOfBoxFacesAreExact) {
    MakeBlock(4, 2.f, {0, 0, 0});
    RaycastHit hit;
    // The slanted ray reaches the front at about x = 0.80, y = 0.35, well inside one box and clear
    // of the gaps between boxes. The normal is compared exactly, so it must not carry rounding
    // from the ray's direction.
    ASSERT_TRUE(Physics::Raycast({0.3f, 0.1f, -6}, glm::normalize(glm::vec3(0.1f, 0.05f, 1)), hit));
    EXPECT_EQ(hit.normal, glm::vec3(0, 0, -1));
    EXPECT_NEAR(hit.point.z, -0.9875f, 1e-5f);  // cells of 0.5, boxes of 0.475
}

// Along the cast lie the hidden ball at z = -3, the wall at z = -2 and then the block, so the
// nearest object the mask lets through decides the name. The default mask leaves out the
// ignore-raycast layer and therefore finds the wall, while the full mask finds the ball.
TEST_F(PhysicsTest, LayerMasksChooseWhatCastsSee) {
    constexpr int kBlocks = 8, kWalls = 9;
    Block b = MakeBlock(2, 1.f, {0, 0, 0});
    for (BoxCollider* v : b.voxels) v->gameObject().SetLayer(kBlocks);
    GameObject* wall = GameObject::Create("wall");
    wall->SetLayer(kWalls);
    wall->transform().SetPosition({0, 0, -2});
    wall->AddComponent<BoxCollider>(glm::vec3(0), glm::vec3(4, 4, 0.1f));
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetLayer(Layers::kIgnoreRaycast);
    hidden->transform().SetPosition({0, 0, -3});
    hidden->AddComponent<SphereCollider>();

    struct Case {
        LayerMask mask;
        const char* expected;  // nullptr: no hit
    } cases[] = {
        {LayerMask::Of(kBlocks), "v000"},
        {LayerMask::Of(kWalls), "wall"},
        {LayerMask::Of(kBlocks) | LayerMask::Of(kWalls), "wall"},
        {Physics::kDefaultRaycastLayers, "wall"},
        {LayerMask::All(), "hidden"},
        {LayerMask{0}, nullptr},
    };
    for (const auto& c : cases) {
        RaycastHit hit;
        const bool found = Physics::SphereCast({-0.25f, -0.25f, -6}, 0.1f, {0, 0, 1}, hit,
                                               Physics::kInfinity, c.mask);
        if (!c.expected) {
            EXPECT_FALSE(found);
            EXPECT_EQ(hit.collider.get(), nullptr);
            continue;
        }
        ASSERT_TRUE(found) << c.expected;
        EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
    }
}

TEST_F(PhysicsTest, CastsStopAtTheirReachAndIgnoreWhatHoldsTheirStart) {
    GameObject* ball = GameObject::Create("ball");
    ball->AddComponent<SphereCollider>(glm::vec3(0), 1.f);
    RaycastHit hit;
    // The ball's surface is 5 - 1 = 4 away, so a reach of 3.9 falls short and 4.1 suffices.
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, hit, 3.9f));
    EXPECT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, hit, 4.1f));
    EXPECT_NEAR(hit.distance, 4.f, 1e-5f);
    EXPECT_EQ(hit.transform(), &ball->transform());
    EXPECT_EQ(hit.rigidbody.get(), nullptr);
    // A ray that starts inside the ball does not report it. A zero direction and a negative radius
    // count as misses too.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 0}, hit));
    EXPECT_FALSE(Physics::SphereCast({0, 0, -5}, -1.f, {0, 0, 1}, hit));
}

TEST_F(PhysicsTest, StaticCollidersFollowTheirAncestors) {
    GameObject* holder = GameObject::Create("holder");
    GameObject* post = GameObject::Create("post", &holder->transform());
    post->transform().SetLocalPosition({0, 0, 2});
    post->AddComponent<CapsuleCollider>(glm::vec3(0), 0.5f, 3.f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-5, 0, 2}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
    // Moving the parent puts the capsule's centre at y = 10, so the old ray passes below it and
    // one at 11.4 meets its upper end.
    holder->transform().SetPosition({0, 10, 0});
    EXPECT_FALSE(Physics::Raycast({-5, 0, 2}, {1, 0, 0}, hit));
    ASSERT_TRUE(Physics::Raycast({-5, 11.4f, 2}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "post");
    // Doubling the parent's scale doubles the child's offset as well as its radius: z becomes 4,
    // the radius 1, and the distance 5 - 1 = 4.
    holder->transform().SetLocalScale({2, 2, 2});
    ASSERT_TRUE(Physics::Raycast({-5, 10, 4}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 4.f, 1e-5f);
}

}  // namespace
}  // namespace physics_test
