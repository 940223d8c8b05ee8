/*
 * Checks when components receive their lifecycle calls as objects are created, switched, moved and
 * searched. Recorder components write their calls into a shared journal, so a test clears it after
 * setup and then compares the exact order of lines. Being active in the hierarchy depends on an
 * object's own switch and on its ancestors, and that combined state drives OnEnable and OnDisable.
 * The later tests cover the notice sent on a parent change and switching a whole list of objects.
 */
#include "engine/core/game_object.h"

#include "engine/core/scene.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/recorder.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

using GameObjectTest = JournalFixture;

TEST_F(GameObjectTest, AwakeAtAddTimeOnActiveObjectAndAtFirstActivationOnInactiveOne) {
    GameObject* active = GameObject::Create("active");
    active->AddComponent<Recorder>(j, "a");
    EXPECT_EQ(j.lines, (Lines{"a.Awake", "a.OnEnable"}));

    j.Clear();
    GameObject* idle = GameObject::Create("idle");
    // Switched off before the component is added, so Awake is held back until the first
    // activation.
    idle->SetActive(false);
    idle->AddComponent<Recorder>(j, "b");
    EXPECT_TRUE(j.lines.empty());
    idle->SetActive(true);
    EXPECT_EQ(j.lines, (Lines{"b.Awake", "b.OnEnable"}));
    idle->SetActive(false);
    idle->SetActive(true);
    // Awake happens once in a component's life, while OnEnable comes with both activations.
    EXPECT_EQ(j.Count("b.Awake"), 1);
    EXPECT_EQ(j.Count("b.OnEnable"), 2);
}

TEST_F(GameObjectTest, ConfigureRunsBeforeAwake) {
    struct Configurable : Component {
        int value = 0;
        int seenInAwake = -1;
        void Awake() override { seenInAwake = value; }
    };
    // The callback runs between construction and Awake. If it came after, Awake would see the
    // initial 0 instead of 5.
    auto* c =
        GameObject::Create()->AddComponentWith<Configurable>([](Configurable& x) { x.value = 5; });
    EXPECT_EQ(c->seenInAwake, 5);
}

TEST_F(GameObjectTest, SwitchingParentCascadesEnableAndDisable) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", &parent->transform());
    GameObject* grandchild = GameObject::Create("g", &child->transform());
    parent->AddComponent<Recorder>(j, "p");
    child->AddComponent<Recorder>(j, "c");
    grandchild->AddComponent<Recorder>(j, "g");
    j.Clear();

    parent->SetActive(false);
    // Exit children-first.
    EXPECT_EQ(j.lines, (Lines{"g.OnDisable", "c.OnDisable", "p.OnDisable"}));
    EXPECT_FALSE(grandchild->activeInHierarchy());
    // The object's own switch is untouched by the parent's, which is what lets it come back when
    // the parent does.
    EXPECT_TRUE(grandchild->activeSelf());

    j.Clear();
    parent->SetActive(true);
    // Enter parent-first.
    EXPECT_EQ(j.lines, (Lines{"p.OnEnable", "c.OnEnable", "g.OnEnable"}));

    // A child switched off itself stays off when the parent comes back.
    child->SetActive(false);
    parent->SetActive(false);
    j.Clear();
    parent->SetActive(true);
    // The grandchild stays silent too, since the child between it and the parent is still off.
    EXPECT_EQ(j.lines, (Lines{"p.OnEnable"}));
}

TEST_F(GameObjectTest, ReparentingUnderInactiveParentDisables) {
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* obj = GameObject::Create("obj");
    obj->AddComponent<Recorder>(j, "o");
    j.Clear();
    // Moving below an inactive parent has the same effect as being switched off, and moving out
    // again to the root undoes it.
    obj->transform().SetParent(&off->transform());
    EXPECT_EQ(j.lines, (Lines{"o.OnDisable"}));
    obj->transform().SetParent(nullptr);
    EXPECT_EQ(j.lines, (Lines{"o.OnDisable", "o.OnEnable"}));
}

TEST_F(GameObjectTest, DisabledComponentAwakesButDoesNotEnable) {
    GameObject* go = GameObject::Create();
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>(j, "r");
    // The component's own flag is separate from the object's: activation still wakes it, but
    // OnEnable waits for the flag.
    r->SetEnabled(false);
    go->SetActive(true);
    EXPECT_EQ(j.lines, (Lines{"r.Awake"}));
    r->SetEnabled(true);
    EXPECT_EQ(j.lines, (Lines{"r.Awake", "r.OnEnable"}));
    // Start does not come with enabling; it runs once a frame is processed.
    Frame();
    EXPECT_EQ(j.Count("r.Start"), 1);
}

TEST_F(GameObjectTest, GetComponentSearches) {
    struct A : Component {};
    struct B : Component {};
    GameObject* root = GameObject::Create("root");
    GameObject* kid = GameObject::Create("kid", &root->transform());
    GameObject* hidden = GameObject::Create("hidden", &root->transform());
    hidden->SetActive(false);
    B* hiddenB = hidden->AddComponent<B>();
    A* kidA = kid->AddComponent<A>();
    // GetComponent looks at the object itself and not at its children.
    EXPECT_EQ(root->GetComponent<A>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<A>(), kidA);
    // The only B sits on an inactive child, which the search passes over unless asked to include
    // inactive objects.
    EXPECT_EQ(root->GetComponentInChildren<B>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<B>(true), hiddenB);
    EXPECT_EQ(kid->GetComponentInParent<A>(), kidA);
    B* rootB = root->AddComponent<B>();
    // The search upwards begins at the object itself and the nearest match wins, so hidden finds
    // its own B although root now has one as well. The kid has none and reaches the root's.
    EXPECT_EQ(hidden->GetComponentInParent<B>(), hiddenB);
    EXPECT_EQ(kid->GetComponentInParent<B>(), rootB);
}

TEST_F(GameObjectTest, FindByTypeNameAndTag) {
    struct A : Component {};
    GameObject* on = GameObject::Create("on");
    GameObject* off = GameObject::Create("off");
    A* offA = off->AddComponent<A>();
    off->SetActive(false);
    // Searches by type leave out inactive objects unless true is passed; the search by name at the
    // end leaves them out too.
    EXPECT_EQ(FindObjectOfType<A>(), nullptr);
    EXPECT_EQ(FindObjectOfType<A>(true), offA);
    A* onA = on->AddComponent<A>();
    EXPECT_EQ(FindObjectOfType<A>(), onA);
    EXPECT_EQ(FindObjectsOfType<A>(true).size(), 2u);

    on->SetTag("Projectile");
    EXPECT_EQ(GameObject::FindWithTag("Projectile"), on);
    EXPECT_TRUE(on->CompareTag("Projectile"));
    EXPECT_EQ(GameObject::Find("on"), on);
    EXPECT_EQ(GameObject::Find("off"), nullptr);
}

}  // namespace

namespace {

// Counts the parent changes it is told about, on its own object or on an ancestor.
struct ParentListener : engine::Component {
    int heard = 0;
    void OnTransformParentChanged() override { ++heard; }
};
// Does not override the callback, so it stands for neighbours that have no interest in parent
// changes.
struct Quiet : engine::Component {};

using ParentChangeTest = EngineFixture;

TEST_F(ParentChangeTest, ListenersHearEveryMoveWhateverTheirNeighboursDo) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* go = GameObject::Create("go");
    go->AddComponent<Quiet>();
    auto* first = go->AddComponent<ParentListener>();
    Quiet* quiet = go->AddComponent<Quiet>();
    GameObject* child = GameObject::Create("child", &go->transform());
    auto* below = child->AddComponent<ParentListener>();
    // The parent alternates b, a, b, a, so all four calls are real moves and none sets the parent
    // it already has.
    for (int i = 0; i < 4; ++i) go->transform().SetParent(&(i % 2 ? a : b)->transform());
    EXPECT_EQ(first->heard, 4);
    EXPECT_EQ(below->heard, 4);  // an ancestor's move counts
    // A listener added later, and one that shifts places when another component goes.
    auto* late = go->AddComponent<ParentListener>();
    go->transform().SetParent(nullptr);
    EXPECT_EQ(late->heard, 1);
    // The removed component sits between first and late, so late changes its place in the list and
    // must still be told.
    DestroyImmediate(quiet);
    go->transform().SetParent(&a->transform());
    go->transform().SetParent(&b->transform());
    // Four moves in the loop, one to the root and two after the removal make 7; late joined after
    // the loop and heard the last 3.
    EXPECT_EQ(first->heard, 7);
    EXPECT_EQ(late->heard, 3);
    // An object of quiet components only, then one that listens.
    GameObject* plain = GameObject::Create("plain");
    plain->AddComponent<Quiet>();
    plain->transform().SetParent(&a->transform());
    plain->transform().SetParent(&b->transform());
    auto* now = plain->AddComponent<ParentListener>();
    plain->transform().SetParent(nullptr);
    // Only the move made after the listener was added counts, not the two before it.
    EXPECT_EQ(now->heard, 1);
}

}  // namespace

namespace {

using SetActiveAllTest = JournalFixture;

TEST_F(SetActiveAllTest, SwitchesEachInTurnAndSkipsNulls) {
    std::vector<GameObject*> objects;
    for (const char* name : {"a", "b", "c"}) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<Recorder>(j, name);
        objects.push_back(go);
    }
    // The list becomes a, null, b, c, so the gap lies in the middle and the objects behind it must
    // still be switched.
    objects.insert(objects.begin() + 1, nullptr);
    j.Clear();
    GameObject::SetActiveAll(objects, false);
    // Order follows the list for both switching off and on; these objects are not nested, so the
    // children-first rule does not come in.
    EXPECT_EQ(j.lines, (Lines{"a.OnDisable", "b.OnDisable", "c.OnDisable"}));
    for (GameObject* go : objects) {
        if (go) {
            EXPECT_FALSE(go->activeInHierarchy());
        }
    }
    j.Clear();
    GameObject::SetActiveAll(objects, true);
    EXPECT_EQ(j.lines, (Lines{"a.OnEnable", "b.OnEnable", "c.OnEnable"}));
}

}  // namespace
