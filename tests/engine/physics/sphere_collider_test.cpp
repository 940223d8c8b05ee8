/*
 * Checks the world shape a sphere collider works out from a scale that is uneven and partly
 * negative.
 */
#include "engine/physics/sphere_collider.h"

#include "tests/engine/physics/physics_scene.h"

namespace physics_test {
namespace {

using SphereColliderTest = PhysicsFixture;

TEST_F(SphereColliderTest, RadiusFollowsTheLargestScale) {
    GameObject* go = GameObject::Create("ball");
    go->transform().SetPosition({0, 5, 0});
    go->transform().SetLocalScale({1, -4, 2});
    auto* ball = go->AddComponent<SphereCollider>(glm::vec3(0, 1, 0), 0.5f);
    // The radius uses the largest scale by size, 0.5 * 4 = 2, while the centre keeps the sign: 5 +
    // 1 * -4 = 1.
    const Collider::Shape s = ball->WorldShape();
    EXPECT_EQ(s.kind, Collider::Shape::Kind::Sphere);
    EXPECT_EQ(s.radius, 2.f);
    EXPECT_EQ(s.center, glm::vec3(0, 1, 0));
}

}  // namespace
}  // namespace physics_test
