#include "engine/physics/capsule_collider.h"

#include "tests/engine/physics/physics_scene.h"

namespace physics_test {
namespace {

using CapsuleColliderTest = PhysicsFixture;

TEST_F(CapsuleColliderTest, HeightCountsTheCapsAndShrinksToASphere) {
    GameObject* go = GameObject::Create("pill");
    go->transform().SetLocalScale({2, 3, 1});
    auto* pill = go->AddComponent<CapsuleCollider>(glm::vec3(0), 0.5f, 2.f);
    Collider::Shape s = pill->WorldShape();
    EXPECT_EQ(s.kind, Collider::Shape::Kind::Capsule);
    EXPECT_EQ(s.radius, 1.f);       // the larger of the X and Z scales
    EXPECT_EQ(s.halfSegment, 2.f);  // 6 end to end, less a radius at each end
    pill->SetHeight(0.5f);
    s = pill->WorldShape();
    EXPECT_EQ(s.halfSegment, 0.f);
    EXPECT_EQ(pill->bounds().extents, glm::vec3(1, 1, 1));
}

}  // namespace
}  // namespace physics_test
