/*
 * Checks the transform hierarchy: conversion between local and world placement, parenting, sibling
 * order and change notices. Each transform keeps a local placement relative to its parent, and
 * world values follow from the chain of parents above it. Children form an ordered list that can
 * be reached by index or walked through firstChild and nextSibling. The batch operations are held
 * to the same results as their one-by-one forms, and an observer is told of changes made to its
 * own transform only.
 */
#include "engine/core/transform.h"

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

using TransformTest = EngineFixture;

// Compares with a small tolerance, since rotations by angles such as 90 degrees do not come out
// exact in floats.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, WorldPlacementThroughRotatedScaledParent) {
    GameObject* p = GameObject::Create("p");
    p->transform().SetPosition({1, 0, 0});
    p->transform().SetLocalRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0)));
    p->transform().SetLocalScale({2, 2, 2});
    GameObject* c = GameObject::Create("c", &p->transform());
    c->transform().SetLocalPosition({0, 0, 1});
    // +Z turned 90 degrees about Y becomes +X, scaled by 2.
    ExpectNear(c->transform().position(), {3, 0, 0});
    ExpectNear(c->transform().lossyScale(), {2, 2, 2});
    // The way back undoes the steps in reverse: less the position (2, 0, 0), turned back (0, 0,
    // 2), divided by the scale (0, 0, 1).
    ExpectNear(p->transform().InverseTransformPoint({3, 0, 0}), {0, 0, 1});
    ExpectNear(c->transform().forward(), {1, 0, 0});
    // A world position is converted to a local one: the offset from the parent is (0, 4, 0), the
    // turn about Y leaves it alone, and the scale of 2 halves it.
    c->transform().SetPosition({1, 4, 0});
    ExpectNear(c->transform().localPosition(), {0, 2, 0});
}

TEST_F(TransformTest, SetParentKeepsOrResetsWorldPlacement) {
    GameObject* p = GameObject::Create("p");
    p->transform().SetPosition({5, 0, 0});
    GameObject* a = GameObject::Create("a");
    a->transform().SetPosition({1, 1, 1});
    // With true the world position is kept and the local one recomputed: 1 - 5 = -4 on X.
    a->transform().SetParent(&p->transform(), true);
    ExpectNear(a->transform().position(), {1, 1, 1});
    ExpectNear(a->transform().localPosition(), {-4, 1, 1});

    GameObject* b = GameObject::Create("b");
    b->transform().SetPosition({1, 1, 1});
    // With false the local values are kept and read under the new parent, so the object jumps to 5
    // + 1 = 6 on X.
    b->transform().SetParent(&p->transform(), false);
    ExpectNear(b->transform().position(), {6, 1, 1});
}

TEST_F(TransformTest, ChildOrderFindAndSiblingMoves) {
    GameObject* p = GameObject::Create("p");
    GameObject* a = GameObject::Create("a", &p->transform());
    GameObject* b = GameObject::Create("b", &p->transform());
    GameObject* c = GameObject::Create("c", &p->transform());
    EXPECT_EQ(p->transform().childCount(), 3);
    EXPECT_EQ(p->transform().GetChild(1), &b->transform());
    EXPECT_EQ(p->transform().Find("c"), &c->transform());
    EXPECT_EQ(p->transform().Find("zzz"), nullptr);
    // A null parent makes it a root object. The gap closes, so c moves from index 2 to 1.
    b->transform().SetParent(nullptr);
    EXPECT_EQ(p->transform().childCount(), 2);
    EXPECT_EQ(p->transform().GetChild(1), &c->transform());
    // Moving c to the front pushes a from index 0 to 1.
    c->transform().SetAsFirstSibling();
    EXPECT_EQ(p->transform().GetChild(0), &c->transform());
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
    // A parent cannot become its own descendant's child.
    p->transform().SetParent(&a->transform());
    EXPECT_EQ(p->transform().parent(), nullptr);
}

TEST_F(TransformTest, SetParentAllMatchesOneByOne) {
    // Under a new parent that only moves, and under one that turns and scales; the children
    // come in runs from an old parent two levels deep that only moves and from one that turns.
    for (bool turned : {false, true}) {
        GameObject* base = GameObject::Create("base");
        base->transform().SetPosition({0.25f, -1.5f, 2});
        GameObject* moved = GameObject::Create("moved", &base->transform());
        moved->transform().SetLocalPosition({1, 2, 3.3f});
        GameObject* rotated = GameObject::Create("rotated");
        rotated->transform().SetPosition({1, 2, 3});
        rotated->transform().SetLocalRotation(glm::angleAxis(0.7f, glm::vec3(1, 0, 0)));
        // Twin targets with equal placement: one receives the batch, the other the single calls,
        // so any difference between their children comes from the way they were moved.
        GameObject* to1 = GameObject::Create("to1");
        GameObject* to2 = GameObject::Create("to2");
        for (GameObject* to : {to1, to2}) {
            to->transform().SetPosition({-2, 0.5f, 4});
            if (turned) {
                to->transform().SetLocalRotation(glm::angleAxis(1.1f, glm::vec3(0, 1, 0)));
                to->transform().SetLocalScale({2, 1, 0.5f});
            }
        }
        // The old parents come in runs of 2, 2, 1 and 1, so a batch that keeps values worked out
        // for one parent has to renew them when the parent changes, and again when an earlier
        // parent returns.
        GameObject* from[] = {moved, moved, rotated, rotated, moved, rotated};
        std::vector<Transform*> batch, single;
        for (int i = 0; i < 6; ++i) {
            // Each step makes two equal children under the same old parent, one for each list, so
            // entry i of one list is the twin of entry i of the other.
            for (auto* list : {&batch, &single}) {
                GameObject* v = GameObject::Create("v", &from[i]->transform());
                v->transform().SetLocalPosition({0.1f * i, -0.3f * i, 0.7f});
                v->transform().SetLocalRotation(glm::angleAxis(0.2f * i, glm::vec3(0, 0, 1)));
                v->transform().SetLocalScale({0.2f, 0.2f, 0.2f});
                list->push_back(&v->transform());
            }
        }
        // A transform cannot be moved below itself; it stays where it is, as with SetParent.
        batch.push_back(&to1->transform());
        // The list holds seven entries, the last being the target itself. That one is passed over
        // while the six before it are still moved, hence the counts of 6 below.
        Transform::SetParentAll(batch, &to1->transform(), true);
        for (Transform* t : single) t->SetParent(&to2->transform(), true);
        EXPECT_EQ(to1->transform().parent(), nullptr);
        // Both counts have to hold before the walk below, which follows the sibling links six
        // times without testing for null.
        ASSERT_EQ(to1->transform().childCount(), 6);
        ASSERT_EQ(to2->transform().childCount(), 6);
        // Three children from each list had hung under each of the two old parents; both lists
        // have now left.
        EXPECT_EQ(moved->transform().childCount(), 0);
        EXPECT_EQ(rotated->transform().childCount(), 0);
        Transform* a = to1->transform().firstChild();
        Transform* b = to2->transform().firstChild();
        for (int i = 0; i < 6; ++i, a = a->nextSibling(), b = b->nextSibling()) {
            EXPECT_EQ(a, batch[i]) << "appended in order";
            // Compared for equality, not with ExpectNear: the batch has to reach the very same
            // floats as SetParent. A shortcut that is right in theory but rounds differently fails
            // here.
            EXPECT_EQ(a->localPosition(), b->localPosition()) << i;
            EXPECT_EQ(a->localRotation(), b->localRotation()) << i;
            EXPECT_EQ(a->localScale(), b->localScale()) << i;
        }
    }
}

TEST_F(TransformTest, SetAsLastSiblingsPutsThemLastInTheGivenOrder) {
    GameObject* p = GameObject::Create("p");
    std::vector<GameObject*> c;
    for (const char* name : {"a", "b", "c", "d", "e"})
        c.push_back(GameObject::Create(name, &p->transform()));
    // The order given is d, a, c, which differs from their present order. The two not named, b and
    // e, keep their places relative to each other and move up to the front.
    std::vector<Transform*> order{&c[3]->transform(), &c[0]->transform(), &c[2]->transform()};
    Transform::SetAsLastSiblings(order);
    std::string names;
    for (Transform* t = p->transform().firstChild(); t; t = t->nextSibling())
        names += t->gameObject().name();
    EXPECT_EQ(names, "bedac");
    EXPECT_EQ(p->transform().childCount(), 5);
    // The walk above used the forward links only; this checks a backward one. The last child is c,
    // and before it stands a.
    EXPECT_EQ(p->transform().GetChild(4)->previousSibling(), &c[0]->transform());
}

TEST_F(TransformTest, LookAtPointsForwardAtTarget) {
    GameObject* go = GameObject::Create();
    go->transform().SetPosition({0, 0, 0});
    go->transform().LookAt({3, 0, 4});
    // The target is 5 units away, so the direction is (3, 0, 4) / 5. It lies level, which leaves
    // up at +Y.
    ExpectNear(go->transform().forward(), {0.6f, 0, 0.8f});
    ExpectNear(go->transform().up(), {0, 1, 0});
}

// Counts the notices and looks at nothing else, so the tests can tell whether a call was reported.
struct CountingObserver : TransformObserver {
    int changes = 0;
    void OnTransformChanged(Transform&) override { ++changes; }
};

TEST_F(TransformTest, ObserverHearsOwnChangesButNotAncestors) {
    GameObject* p = GameObject::Create("p");
    GameObject* c = GameObject::Create("c", &p->transform());
    CountingObserver watch;
    Transform& t = c->transform();
    t.SetObserver(&watch);
// Asks for at least one notice, not exactly one, so a setter built on other setters may report
// more than once. The text of the call goes into the failure message, which names the setter that
// stayed silent.
#define EXPECT_HEARD(call)                         \
    do {                                           \
        int before = watch.changes;                \
        call;                                      \
        EXPECT_GT(watch.changes, before) << #call; \
    } while (0)
    EXPECT_HEARD(t.SetLocalPosition({1, 0, 0}));
    EXPECT_HEARD(t.SetLocalRotation(glm::angleAxis(1.f, glm::vec3(0, 1, 0))));
    EXPECT_HEARD(t.SetLocalScale({2, 2, 2}));
    // glm::quat takes w first, so this is the identity rotation.
    EXPECT_HEARD(t.SetLocalPositionAndRotation({0, 1, 0}, glm::quat(1, 0, 0, 0)));
    EXPECT_HEARD(t.SetLocalEulerAngles({0, 30, 0}));
    EXPECT_HEARD(t.SetPosition({3, 0, 0}));
    EXPECT_HEARD(t.SetRotation(glm::angleAxis(0.5f, glm::vec3(1, 0, 0))));
    EXPECT_HEARD(t.SetEulerAngles({10, 0, 0}));
    EXPECT_HEARD(t.Translate({0, 0, 1}));
    EXPECT_HEARD(t.LookAt({5, 5, 5}));
    // With false the local values stay as they are, yet the change of parent must be reported by
    // itself.
    EXPECT_HEARD(t.SetParent(nullptr, false));
    EXPECT_HEARD(t.SetParent(&p->transform()));
#undef EXPECT_HEARD
    int before = watch.changes;
    // The child hangs under p again, so this moves it in the world without a notice. Code that
    // stores world values cannot rely on the observer alone.
    p->transform().SetPosition({9, 9, 9});
    EXPECT_EQ(watch.changes, before);
    // The observer is a local of this test while the transform belongs to the fixture's engine,
    // which outlives it, so the link has to be cut before the test returns.
    t.SetObserver(nullptr);
    t.SetLocalPosition({0, 0, 0});
    EXPECT_EQ(watch.changes, before);
}

}  // namespace
