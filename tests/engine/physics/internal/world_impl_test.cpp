/*
 * Checks the physics world's own records against the scene it mirrors. Colliders under a body
 * become children of that body's compound shape; the tests move, disable, resize, reparent and
 * destroy them, then compare child counts, slots, bounds, shared shapes and transform watches with
 * what should be left. Casts through the public Physics calls check the same changes from outside.
 * A collider's childIndex and the compound's OwnerAt point at each other, and that link must hold
 * after each removal.
 */
#include "engine/physics/internal/world_impl.h"

#include <algorithm>
#include <random>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "tests/engine/physics/physics_scene.h"

namespace physics_test {
namespace {

using physics_internal::ColliderState;
using physics_internal::WorldImpl;

class WorldImplTest : public PhysicsFixture {
protected:
    WorldImpl& world() { return engine.Service<PhysicsWorld>().impl(); }
    // Gives a reference into the body's state, so a test can hold it and see later changes. The
    // body must exist and have a state.
    static const physics_internal::CompoundShape& CompoundOf(const Rigidbody* rb) {
        return WorldImpl::StateOf(*rb)->compound;
    }
};

TEST_F(WorldImplTest, AVoxelMovedToASplitPartMovesItsChildShape) {
    Block b = MakeBlock(3, 0.6f, {0, 0, 0});
    // The middle voxel of the +x face: with cells of 0.2 its centre is at (0.2, 0, 0), where the
    // part is placed too.
    BoxCollider* voxel = b.At(2, 1, 1);
    const glm::vec3 where = voxel->transform().position();
    GameObject* part = GameObject::Create("part");
    part->transform().SetPosition({0.2f, 0, 0});
    auto* partBody = part->AddComponent<Rigidbody>();
    partBody->SetIsKinematic(true);
    voxel->transform().SetParent(&part->transform());
    EXPECT_EQ(CompoundOf(b.body).childCount(), 26);
    EXPECT_EQ(CompoundOf(partBody).childCount(), 1);
    EXPECT_EQ(voxel->attachedRigidbody(), partBody);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(where + glm::vec3(5, 0, 0), {-1, 0, 0}, hit));
    EXPECT_EQ(hit.collider.get(), voxel);
    EXPECT_EQ(hit.rigidbody.get(), partBody);
    // The part flies off; the voxel's shape goes with it.
    partBody->SetIsKinematic(false);
    partBody->SetVelocity({5, 0, 0});
    Frames(30);
    EXPECT_GT(voxel->transform().position().x, 2.f);
    ASSERT_TRUE(Physics::Raycast(where + glm::vec3(5, 0, 0), {-1, 0, 0}, hit));
    EXPECT_NE(hit.collider.get(), voxel);
    EXPECT_EQ(hit.rigidbody.get(), b.body);
}

TEST_F(WorldImplTest, RandomRemovalsLeaveExactlyTheRestInTheCompound) {
    Block b = MakeBlock(6, 1.2f, {0, 0, 0});
    std::vector<BoxCollider*> live = b.voxels;
    // It has no Rigidbody and stands far off, so voxels handed to it leave the body yet stay
    // active without getting in the way of the casts.
    GameObject* away = GameObject::Create("away");
    away->transform().SetPosition({100, 0, 0});
    std::mt19937 rng(3);
    for (int round = 0; round < 150; ++round) {
        // 150 of the 216 voxels go, so live never runs empty and size() - 1 cannot wrap round.
        const size_t k = std::uniform_int_distribution<size_t>(0, live.size() - 1)(rng);
        BoxCollider* gone = live[k];
        live.erase(live.begin() + static_cast<long>(k));
        // Every way a voxel leaves: disabled, deactivated, destroyed, handed away.
        switch (round % 4) {
            case 0:
                gone->SetEnabled(false);
                break;
            case 1:
                gone->gameObject().SetActive(false);
                break;
            case 2:
                DestroyImmediate(&gone->gameObject());
                break;
            case 3:
                gone->transform().SetParent(&away->transform(), false);
                break;
        }
        const auto& compound = CompoundOf(b.body);
        ASSERT_EQ(compound.childCount(), static_cast<int>(live.size()));
        // With the counts equal, each survivor owning its own slot means that no removed voxel
        // still holds one.
        for (BoxCollider* v : live) {
            const ColliderState* s = WorldImpl::StateOf(*v);
            ASSERT_EQ(compound.OwnerAt(s->childIndex), s) << round;
        }
    }
    // What casts see matches a scan of the voxels that are left.
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y) {
            const glm::vec3 from =
                glm::vec3(b.LocalCentre(x, y, 0).x, b.LocalCentre(x, y, 0).y, -3);
            // The first voxel left in the column, from low z, is the one the ray must meet. b.At
            // may give a pointer to a destroyed voxel, so it is compared and not followed.
            BoxCollider* expected = nullptr;
            for (int z = 0; z < 6 && !expected; ++z)
                for (BoxCollider* v : live)
                    if (v == b.At(x, y, z)) expected = v;
            RaycastHit hit;
            const bool found = Physics::Raycast(from, {0, 0, 1}, hit, 6.f);
            EXPECT_EQ(found, expected != nullptr) << x << "," << y;
            EXPECT_EQ(hit.collider.get(), expected) << x << "," << y;
        }
}

// A held body over one layer of n x n unit boxes in the z = 0 plane, so that a cast
// along z meets only the box of its own cell.
Block MakeHeldLayer(int n) {
    Block b;
    b.n = n;
    b.cell = 1;
    b.root = GameObject::Create("layer");
    b.body = b.root->AddComponent<Rigidbody>();
    b.body->SetIsKinematic(true);
    b.body->SetConstraints(RigidbodyConstraints::FreezeAll);
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            GameObject* v = GameObject::Create(fmt::format("v{}_{}", x, y), &b.root->transform());
            v->transform().SetLocalPosition({x, y, 0});
            // Boxes 0.9 wide at a spacing of 1 leave the neighbour's side 0.55 from a cell's
            // centre line, so the sphere of radius 0.3 cast along that line clears it.
            v->transform().SetLocalScale(glm::vec3(0.9f));
            // Pushed with x outermost, so cell (x, y) is voxels[x * n + y]; Block::At assumes a
            // cube and does not fit here.
            b.voxels.push_back(v->AddComponent<BoxCollider>());
        }
    return b;
}

TEST_F(WorldImplTest, ManyChildrenLeavingAtOnceLeaveCastsAndBoundsExactlyOnTheRest) {
    constexpr int n = 16;
    Block b = MakeHeldLayer(n);
    Frame();
    const auto& compound = CompoundOf(b.body);
    // The child order that removing and adding one by one gives.
    std::vector<const ColliderState*> order;
    for (int i = 0; i < compound.childCount(); ++i)
        order.push_back(static_cast<const ColliderState*>(compound.OwnerAt(i)));
    // Mirrors removal by moving the last child into the freed slot: taking B from A B C D gives A
    // D C. The batch must leave the same order as doing this voxel by voxel. A voxel passed in
    // must still be in order, as the result of find is used directly.
    auto leave = [&](const std::vector<BoxCollider*>& voxels) {
        std::vector<GameObject*> objects;
        for (BoxCollider* v : voxels) {
            objects.push_back(&v->gameObject());
            auto at = std::find(order.begin(), order.end(), WorldImpl::StateOf(*v));
            *at = order.back();
            order.pop_back();
        }
        GameObject::SetActiveAll(objects, false);
    };
    // Returning children go to the end in the order given, so the sequence matters as much as the
    // set.
    auto comeBack = [&](const std::vector<BoxCollider*>& voxels) {
        std::vector<GameObject*> objects;
        for (BoxCollider* v : voxels) {
            objects.push_back(&v->gameObject());
            order.push_back(WorldImpl::StateOf(*v));
        }
        GameObject::SetActiveAll(objects, true);
    };
    auto cellOf = [&](int x, int y) { return b.voxels[x * n + y]; };
    std::vector<bool> gone(n * n, false);
    auto checkCasts = [&](const char* when) {
        SCOPED_TRACE(when);
        // Starts inside out so that the first box left sets both corners.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y) {
                BoxCollider* expected = gone[x * n + y] ? nullptr : cellOf(x, y);
                const glm::vec3 from(x, y, -5);
                RaycastHit ray, sphere;
                EXPECT_EQ(Physics::Raycast(from, {0, 0, 1}, ray, 10), expected != nullptr);
                EXPECT_EQ(ray.collider.get(), expected) << x << "," << y;
                EXPECT_EQ(Physics::SphereCast(from, 0.3f, {0, 0, 1}, sphere, 10),
                          expected != nullptr);
                EXPECT_EQ(sphere.collider.get(), expected) << x << "," << y;
                if (expected) {
                    lo = glm::min(lo, expected->bounds().min());
                    hi = glm::max(hi, expected->bounds().max());
                }
            }
        ASSERT_EQ(compound.childCount(), static_cast<int>(order.size()));
        for (int i = 0; i < compound.childCount(); ++i) EXPECT_EQ(compound.OwnerAt(i), order[i]);
        if (order.empty()) return;
        btRigidBody* live = world().LiveBody(*b.body);
        ASSERT_NE(live, nullptr);
        btVector3 a, c;
        live->getCollisionShape()->getAabb(live->getWorldTransform(), a, c);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(a[i], lo[i], 1e-5f);
            EXPECT_NEAR(c[i], hi[i], 1e-5f);
        }
    };
    // A hit's worth in one call: a disc, and a scattering elsewhere.
    std::vector<BoxCollider*> hit;
    // The disc has radius 4 round cell (5, 6); the second test picks cells strewn over the layer,
    // such as (1, 5), where 7 + 15 = 22 divides by 11.
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            if ((x - 5) * (x - 5) + (y - 6) * (y - 6) <= 16 || (x * 7 + y * 3) % 11 == 0) {
                hit.push_back(cellOf(x, y));
                gone[x * n + y] = true;
            }
    leave(hit);
    checkCasts("after one hit");
    // Some come back while more leave, before anything looks.
    std::vector<BoxCollider*> back(hit.begin(), hit.begin() + 10), more;
    // A voxel's place in b.voxels is also its cell's place in gone.
    for (BoxCollider* v : back)
        gone[std::find(b.voxels.begin(), b.voxels.end(), v) - b.voxels.begin()] = false;
    comeBack(back);
    for (int y = 0; y < n; ++y)
        if (!gone[(n - 1) * n + y]) {
            more.push_back(cellOf(n - 1, y));
            gone[(n - 1) * n + y] = true;
        }
    leave(more);
    checkCasts("after some came back and more left");
    // And then every one left.
    std::vector<BoxCollider*> rest;
    for (int i = 0; i < n * n; ++i)
        if (!gone[i]) {
            rest.push_back(b.voxels[i]);
            gone[i] = true;
        }
    leave(rest);
    checkCasts("after the last left");
}

TEST_F(WorldImplTest, MovingOrResizingOneChildTouchesOnlyThatChild) {
    Block b = MakeBlock(16, 1.f, {0, 0, 0});
    const auto& compound = CompoundOf(b.body);
    ASSERT_EQ(compound.childCount(), 4096);
    EXPECT_EQ(world().shapes().size(), 1u);  // every voxel shares one box
    Frame();
    // The revision would rise if a child were added or removed, so the same value and the same
    // childIndex show that the voxel was moved in place.
    const int revision = compound.getUpdateRevision();
    BoxCollider* v = b.At(15, 15, 15);
    const int index = WorldImpl::StateOf(*v)->childIndex;
    v->transform().SetLocalPosition({3, 0, 0});
    Frame();
    EXPECT_EQ(compound.getUpdateRevision(), revision);
    EXPECT_EQ(WorldImpl::StateOf(*v)->childIndex, index);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider.get(), v);
    // The bounds grew with it and shrink back when it leaves.
    btVector3 lo, hi;
    compound.getAabb(btTransform::getIdentity(), lo, hi);
    // A voxel is 0.95 / 16 wide, so its half, 0.95 / 32, is added to the centre at x = 3. Once it
    // is gone the outermost centre is at 0.5 - 1 / 32, which gives 0.5 - 0.05 / 32.
    EXPECT_NEAR(hi.x(), 3 + 0.95f / 32, 1e-5f);
    v->SetEnabled(false);
    Frame();
    compound.getAabb(btTransform::getIdentity(), lo, hi);
    EXPECT_NEAR(hi.x(), 0.5f - 0.05f / 32, 1e-5f);
    v->SetSize({2, 2, 2});
    v->SetEnabled(true);
    // The other voxels keep sharing the first box; the resized one needs a second.
    EXPECT_EQ(world().shapes().size(), 2u);
}

TEST_F(WorldImplTest, CollidersFollowTheirBodyComingAndGoing) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", &root->transform());
    auto* box = child->AddComponent<BoxCollider>();
    EXPECT_EQ(WorldImpl::StateOf(*box)->mode, ColliderState::Mode::Static);
    EXPECT_EQ(world().watchCount(), 2u);  // a static collider follows its ancestors too
    auto* rb = root->AddComponent<Rigidbody>();
    EXPECT_EQ(WorldImpl::StateOf(*box)->mode, ColliderState::Mode::Child);
    EXPECT_EQ(world().watchCount(), 1u);  // only the child's own placement matters now
    // Switching the root off takes the collider out of the world altogether, so nothing is left to
    // watch; switching it on again puts it back under the body.
    root->SetActive(false);
    EXPECT_EQ(WorldImpl::StateOf(*box)->mode, ColliderState::Mode::Off);
    EXPECT_EQ(world().watchCount(), 0u);
    root->SetActive(true);
    EXPECT_EQ(box->attachedRigidbody(), rb);
    DestroyImmediate(rb);
    EXPECT_EQ(WorldImpl::StateOf(*box)->mode, ColliderState::Mode::Static);
    DestroyImmediate(root);
    EXPECT_EQ(world().watchCount(), 0u);
    EXPECT_EQ(world().dynamics().getNumCollisionObjects(), 0);
    EXPECT_EQ(world().shapes().size(), 0u);
}

}  // namespace
}  // namespace physics_test
