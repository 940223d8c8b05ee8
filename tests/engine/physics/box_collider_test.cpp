/*
 * Checks that a box collider's world shape takes its scale from the whole parent chain.
 */
#include "engine/physics/box_collider.h"

#include "tests/engine/physics/physics_scene.h"

namespace physics_test {
namespace {

using BoxColliderTest = PhysicsFixture;

TEST_F(BoxColliderTest, SizeAndCentreScaleWithTheObject) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetLocalScale({2, 1, 1});
    GameObject* go = GameObject::Create("box", &parent->transform());
    go->transform().SetLocalScale({1, 3, -1});
    auto* box = go->AddComponent<BoxCollider>(glm::vec3(1, 1, 0), glm::vec3(1, 2, 3));
    const Collider::Shape s = box->WorldShape();
    EXPECT_EQ(s.kind, Collider::Shape::Kind::Box);
    // The combined scale is (2, 3, -1), so centre (1, 1, 0) goes to (2, 3, 0), and the halved
    // sizes become 1, 3 and 1.5.
    EXPECT_EQ(s.center, glm::vec3(2, 3, 0));
    EXPECT_EQ(s.halfExtents, glm::vec3(1, 3, 1.5f));  // a mirrored axis keeps its size
}

}  // namespace
}  // namespace physics_test
