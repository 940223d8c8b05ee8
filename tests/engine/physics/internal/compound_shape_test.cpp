#include "engine/physics/internal/compound_shape.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <vector>

namespace engine::physics_internal {
namespace {

btTransform At(float x, float y, float z) {
    return btTransform(btQuaternion::getIdentity(), btVector3(x, y, z));
}

struct Owner : CompoundChild {
    btTransform placed;
};

// Every child's owner knows its index, the tree's leaves name the same index,
// and each child sits where its owner put it.
void ExpectConsistent(const CompoundShape& c, const std::vector<Owner*>& live) {
    ASSERT_EQ(c.childCount(), static_cast<int>(live.size()));
    ASSERT_EQ(c.getNumChildShapes(), c.childCount());
    for (Owner* o : live) {
        ASSERT_GE(o->childIndex, 0);
        ASSERT_EQ(c.OwnerAt(o->childIndex), o);
        EXPECT_EQ(c.getChildTransform(o->childIndex).getOrigin(), o->placed.getOrigin());
        const btCompoundShapeChild& child =
            const_cast<CompoundShape&>(c).getChildList()[o->childIndex];
        EXPECT_EQ(child.m_node->dataAsInt, o->childIndex);
    }
}

TEST(CompoundShapeTest, RandomAddsRemovesAndMovesKeepIndicesAndBoundsRight) {
    btBoxShape shared(btVector3(0.5f, 0.5f, 0.5f));  // one shape under every child
    CompoundShape c;
    std::deque<Owner> owners;
    std::vector<Owner*> live, spare;
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> cell(0, 15);
    auto add = [&] {
        Owner* o;
        if (!spare.empty()) {
            o = spare.back();
            spare.pop_back();
        } else {
            o = &owners.emplace_back();
        }
        o->placed = At(float(cell(rng)), float(cell(rng)), float(cell(rng)));
        c.Add(*o, o->placed, &shared);
        live.push_back(o);
    };
    for (int i = 0; i < 600; ++i) add();
    const int revisionBefore = c.getUpdateRevision();
    for (int round = 0; round < 2000; ++round) {
        const int action = std::uniform_int_distribution<int>(0, 9)(rng);
        if (action < 5 && !live.empty()) {
            const size_t k = std::uniform_int_distribution<size_t>(0, live.size() - 1)(rng);
            Owner* o = live[k];
            c.Remove(*o);
            EXPECT_EQ(o->childIndex, -1);
            live.erase(live.begin() + static_cast<long>(k));
            spare.push_back(o);
        } else if (action < 8 && !live.empty()) {
            const size_t k = std::uniform_int_distribution<size_t>(0, live.size() - 1)(rng);
            live[k]->placed = At(float(cell(rng)), float(cell(rng)), float(cell(rng)));
            c.Move(*live[k], live[k]->placed);
        } else {
            add();
        }
    }
    ExpectConsistent(c, live);
    EXPECT_GT(c.getUpdateRevision(), revisionBefore);

    // The refitted bounds are exactly those of the children left.
    c.RefitBounds();
    btVector3 lo(1e9f, 1e9f, 1e9f), hi(-1e9f, -1e9f, -1e9f);
    for (Owner* o : live) {
        btVector3 a, b;
        shared.getAabb(o->placed, a, b);
        lo.setMin(a);
        hi.setMax(b);
    }
    btVector3 a, b;
    c.getAabb(btTransform::getIdentity(), a, b);
    EXPECT_EQ(a, lo);
    EXPECT_EQ(b, hi);
}

TEST(CompoundShapeTest, RemovingTheFarChildShrinksTheBounds) {
    btBoxShape shared(btVector3(0.5f, 0.5f, 0.5f));
    CompoundShape c;
    Owner near, far;
    c.Add(near, At(0, 0, 0), &shared);
    c.Add(far, At(10, 0, 0), &shared);
    c.Remove(far);
    c.Remove(far);  // a second removal of the same child does nothing
    c.RefitBounds();
    btVector3 a, b;
    c.getAabb(btTransform::getIdentity(), a, b);
    EXPECT_FLOAT_EQ(b.x(), 0.5f);
    EXPECT_EQ(c.childCount(), 1);
    c.Remove(near);
    c.RefitBounds();
    c.getAabb(btTransform::getIdentity(), a, b);
    EXPECT_EQ(a, b);
}

TEST(CompoundShapeTest, MovingAChildKeepsTheOthersUntouched) {
    btBoxShape shared(btVector3(0.5f, 0.5f, 0.5f));
    CompoundShape c;
    Owner owners[3];
    for (int i = 0; i < 3; ++i) c.Add(owners[i], At(float(i), 0, 0), &shared);
    const int revision = c.getUpdateRevision();
    c.Move(owners[1], At(5, 5, 5));
    EXPECT_EQ(c.getUpdateRevision(), revision);  // no rebuild of anything cached on it
    EXPECT_EQ(owners[0].childIndex, 0);
    EXPECT_EQ(owners[2].childIndex, 2);
    EXPECT_EQ(c.getChildTransform(1).getOrigin(), btVector3(5, 5, 5));
}

}  // namespace
}  // namespace engine::physics_internal
