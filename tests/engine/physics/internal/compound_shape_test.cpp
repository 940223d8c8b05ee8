/*
 * Checks a compound shape that puts off removing leaves from its bounding volume tree, using two
 * yardsticks: a plain btCompoundShape given the same edits, and bounds worked out afresh from the
 * children left. A removal updates the child list and the owners' indices at once, with the last
 * child taking the freed slot, but its leaf stays in the tree until RefitBounds or the next add or
 * move. Random edits use fixed seeds, so a failure repeats.
 */
#include "engine/physics/internal/compound_shape.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace engine::physics_internal {
namespace {

btTransform At(float x, float y, float z) {
    return btTransform(btQuaternion::getIdentity(), btVector3(x, y, z));
}

// Remembers where the test put the child, to compare with what the compound stored. The compound
// hands back pointers to owners, so an owner must keep its address while it is in one.
struct Owner : CompoundChild {
    btTransform placed;
};

// Every child's owner knows its index, the tree's leaves name the same index,
// and each child sits where its owner put it.
void ExpectConsistent(const CompoundShape& c, const std::vector<Owner*>& live) {
    ASSERT_EQ(c.childCount(), static_cast<int>(live.size()));
    // The compound's own count and the one from Bullet's base class must agree, or an index valid
    // in one could run past the end of the other.
    ASSERT_EQ(c.getNumChildShapes(), c.childCount());
    for (Owner* o : live) {
        ASSERT_GE(o->childIndex, 0);
        ASSERT_EQ(c.OwnerAt(o->childIndex), o);
        EXPECT_EQ(c.getChildTransform(o->childIndex).getOrigin(), o->placed.getOrigin());
        // Bullet's getChildList is not const, hence the cast; the child is only read.
        const btCompoundShapeChild& child =
            const_cast<CompoundShape&>(c).getChildList()[o->childIndex];
        // The leaf's number is what a tree query hands back, so one left unchanged after a swap
        // would name the wrong child.
        EXPECT_EQ(child.m_node->dataAsInt, o->childIndex);
    }
}

// Both trees alike node for node: the same shape, volumes, links and leaf indices.
void ExpectSameTree(const btDbvtNode* ours, const btDbvtNode* bullets) {
    // Two null roots match, as after removing every child; a single null stops here before it is
    // dereferenced.
    ASSERT_EQ(ours == nullptr, bullets == nullptr);
    if (!ours) return;
    ASSERT_EQ(ours->isleaf(), bullets->isleaf());
    EXPECT_EQ(ours->volume.Mins(), bullets->volume.Mins());
    EXPECT_EQ(ours->volume.Maxs(), bullets->volume.Maxs());
    if (ours->isleaf()) {
        EXPECT_EQ(ours->dataAsInt, bullets->dataAsInt);
        return;
    }
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(ours->childs[i]->parent, ours);
        // A fatal failure inside ends only that call, so the other branch is still walked.
        ExpectSameTree(ours->childs[i], bullets->childs[i]);
    }
}

// Our compound beside a plain Bullet one fed the same changes, where each removal
// takes effect at once; `byIndex` follows the one-by-one swap removal by hand.
struct Twin {
    btBoxShape small{btVector3(0.5f, 0.5f, 0.5f)};
    // Different in size from the other box, so a child in the wrong slot shows in its shape and
    // volume as well as its position.
    btBoxShape long_{btVector3(2.f, 0.25f, 0.5f)};
    CompoundShape ours;
    btCompoundShape bullets{/*enableDynamicAabbTree=*/true};
    // A deque keeps its elements in place as it grows at the end; byIndex and the compound refer
    // to them by address.
    std::deque<Owner> owners;
    std::vector<Owner*> byIndex;
    std::mt19937 rng{5};

    int size() const { return static_cast<int>(byIndex.size()); }
    // Needs at least one child, as an empty twin would ask for the range 0 to -1.
    int Any() { return std::uniform_int_distribution<int>(0, size() - 1)(rng); }
    btTransform Somewhere() {
        std::uniform_real_distribution<float> u(-20.f, 20.f);
        return At(u(rng), u(rng), u(rng));
    }
    void Add() {
        Owner& o = owners.emplace_back();
        o.placed = Somewhere();
        btCollisionShape* shape = owners.size() % 3 == 0 ? &long_ : &small;
        ours.Add(o, o.placed, shape);
        bullets.addChildShape(o.placed, shape);
        byIndex.push_back(&o);
    }
    void RemoveAt(int index) {
        // Ours removes by owner and Bullet by index, so both calls must come before byIndex is
        // changed.
        ours.Remove(*byIndex[index]);
        bullets.removeChildShapeByIndex(index);
        // When the index is the last one this assigns the pointer to itself, and the pop does the
        // work.
        byIndex[index] = byIndex.back();
        byIndex.pop_back();
    }
    void MoveAt(int index) {
        Owner& o = *byIndex[index];
        o.placed = Somewhere();
        ours.Move(o, o.placed);
        // The false skips recomputing Bullet's overall bounds; the child's leaf in the tree is
        // still updated.
        bullets.updateChildTransform(index, o.placed, false);
    }
};

TEST(CompoundShapeTest, RemovalsLeaveWhatRemovingOneByOneLeaves) {
    using Script = std::function<void(Twin&)>;
    const std::vector<std::pair<std::string, Script>> cases = {
        {"many in a row",
         [](Twin& t) {
             for (int i = 0; i < 250; ++i) t.RemoveAt(t.Any());
         }},
        {"all of them",
         [](Twin& t) {
             while (t.size() > 0) t.RemoveAt(t.Any());
         }},
        {"always the last",
         [](Twin& t) {
             // Here no other child has to be moved into the gap.
             for (int i = 0; i < 120; ++i) t.RemoveAt(t.size() - 1);
         }},
        {"always the first",
         [](Twin& t) {
             // Each removal brings the last child to the front, so the same slot is refilled again
             // and again.
             for (int i = 0; i < 120; ++i) t.RemoveAt(0);
         }},
        {"all but one, then adds",
         [](Twin& t) {
             while (t.size() > 1) t.RemoveAt(t.Any());
             // The first add finds 399 removals waiting and has to settle them before it inserts.
             for (int i = 0; i < 30; ++i) t.Add();
         }},
        {"interleaved with adds and moves",
         [](Twin& t) {
             for (int round = 0; round < 900; ++round) {
                 const int action = std::uniform_int_distribution<int>(0, 9)(t.rng);
                 // Six draws in ten remove, one moves and three add, so 900 rounds take the 400
                 // children down by about 270. With none left, any draw becomes an add.
                 if (action < 6 && t.size() > 0)
                     t.RemoveAt(t.Any());
                 else if (action < 7 && t.size() > 0)
                     t.MoveAt(t.Any());
                 else
                     t.Add();
             }
         }},
    };
    for (const auto& [name, script] : cases) {
        SCOPED_TRACE(name);
        Twin t;
        for (int i = 0; i < 400; ++i) t.Add();
        // Settled first, so that whatever is waiting afterwards comes from the script.
        t.ours.RefitBounds();
        script(t);
        // The trees can be compared only after this, since Bullet's has dropped its leaves one by
        // one along the way.
        t.ours.RefitBounds();
        EXPECT_FALSE(t.ours.stale());
        ExpectConsistent(t.ours, t.byIndex);
        ASSERT_EQ(t.ours.childCount(), t.bullets.getNumChildShapes());
        for (int i = 0; i < t.size(); ++i) {
            EXPECT_EQ(t.ours.OwnerAt(i), t.byIndex[i]) << i;
            EXPECT_EQ(t.ours.getChildTransform(i).getOrigin(),
                      t.bullets.getChildTransform(i).getOrigin())
                << i;
            EXPECT_EQ(t.ours.getChildShape(i), t.bullets.getChildShape(i)) << i;
        }
        const btDbvt& ourTree = *t.ours.getDynamicAabbTree();
        const btDbvt& bulletTree = *t.bullets.getDynamicAabbTree();
        EXPECT_EQ(ourTree.m_leaves, bulletTree.m_leaves);
        // The root is null after the script that removes everything.
        if (ourTree.m_root) {
            EXPECT_EQ(ourTree.m_root->parent, nullptr);
        }
        ExpectSameTree(ourTree.m_root, bulletTree.m_root);
        // Tight bounds: exactly the children left.
        btVector3 lo(0, 0, 0), hi(0, 0, 0);
        // With no child left both corners stay at the origin, and the empty compound's bounds are
        // expected there too.
        for (int i = 0; i < t.size(); ++i) {
            btVector3 a, b;
            t.ours.getChildShape(i)->getAabb(t.ours.getChildTransform(i), a, b);
            // The first child replaces the zero start, which would otherwise pull the origin into
            // the bounds.
            if (i == 0) lo = a, hi = b;
            lo.setMin(a);
            hi.setMax(b);
        }
        if (const btDbvtNode* root = ourTree.m_root) {
            EXPECT_EQ(root->volume.Mins(), lo);
            EXPECT_EQ(root->volume.Maxs(), hi);
        }
        btVector3 a, b;
        t.ours.getAabb(btTransform::getIdentity(), a, b);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(a[i], lo[i], 1e-5f);
            EXPECT_NEAR(b[i], hi[i], 1e-5f);
        }
    }
}

TEST(CompoundShapeTest, RemovedLeavesWaitForTheNextRefitOrChange) {
    Twin t;
    for (int i = 0; i < 50; ++i) t.Add();
    t.ours.RefitBounds();
    EXPECT_FALSE(t.ours.stale());
    t.RemoveAt(3);
    // The second removal hits the child just swapped into slot 3, so the renumbering must already
    // be done.
    t.RemoveAt(3);
    EXPECT_TRUE(t.ours.stale());
    EXPECT_EQ(t.ours.childCount(), 48);
    EXPECT_EQ(t.ours.getDynamicAabbTree()->m_leaves, 50);  // still in the tree
    // Any change to the tree comes after them.
    t.Add();
    EXPECT_FALSE(t.ours.stale());
    // 50 leaves, less the two that were waiting, plus the new one.
    EXPECT_EQ(t.ours.getDynamicAabbTree()->m_leaves, 49);
    t.RemoveAt(0);
    // A move settles the waiting removal just as an add does.
    t.MoveAt(1);
    EXPECT_FALSE(t.ours.stale());
    ExpectSameTree(t.ours.getDynamicAabbTree()->m_root, t.bullets.getDynamicAabbTree()->m_root);
}

TEST(CompoundShapeTest, RandomAddsRemovesAndMovesKeepIndicesAndBoundsRight) {
    btBoxShape shared(btVector3(0.5f, 0.5f, 0.5f));  // one shape under every child
    CompoundShape c;
    std::deque<Owner> owners;
    std::vector<Owner*> live, spare;
    std::mt19937 rng(11);
    // Whole-number positions and half sizes of 0.5 add up without rounding, which allows the exact
    // comparison of bounds at the end.
    std::uniform_int_distribution<int> cell(0, 15);
    auto add = [&] {
        Owner* o;
        // Removed owners go back in, so one that has left must be fit to be added again.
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
        // Half the draws remove, three in ten move and two add, so 600 children drift towards none
        // over the 2000 rounds; an empty set turns any draw into an add.
        if (action < 5 && !live.empty()) {
            const size_t k = std::uniform_int_distribution<size_t>(0, live.size() - 1)(rng);
            Owner* o = live[k];
            c.Remove(*o);
            EXPECT_EQ(o->childIndex, -1);
            // This list keeps its own order, not the compound's; the check below goes by
            // childIndex, so the two need not match.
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
    // Comes before the refit on purpose: indices have to hold even while removals are waiting.
    ExpectConsistent(c, live);
    EXPECT_GT(c.getUpdateRevision(), revisionBefore);

    // The refitted bounds are exactly those of the children left.
    c.RefitBounds();
    // Starts inside out, so the first child sets both corners.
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
    // The far box reached 10.5; only the near one's 0.5 may remain.
    EXPECT_FLOAT_EQ(b.x(), 0.5f);
    EXPECT_EQ(c.childCount(), 1);
    c.Remove(near);
    c.RefitBounds();
    c.getAabb(btTransform::getIdentity(), a, b);
    // With no children the bounds shrink to a single point.
    EXPECT_EQ(a, b);
}

TEST(CompoundShapeTest, MovingAChildKeepsTheOthersUntouched) {
    btBoxShape shared(btVector3(0.5f, 0.5f, 0.5f));
    CompoundShape c;
    Owner owners[3];
    for (int i = 0; i < 3; ++i) c.Add(owners[i], At(float(i), 0, 0), &shared);
    // Bullet's compound collision code rebuilds its per-child state when this number changes, so a
    // mere move must leave it alone.
    const int revision = c.getUpdateRevision();
    c.Move(owners[1], At(5, 5, 5));
    EXPECT_EQ(c.getUpdateRevision(), revision);  // no rebuild of anything cached on it
    EXPECT_EQ(owners[0].childIndex, 0);
    EXPECT_EQ(owners[2].childIndex, 2);
    EXPECT_EQ(c.getChildTransform(1).getOrigin(), btVector3(5, 5, 5));
}

}  // namespace
}  // namespace engine::physics_internal
