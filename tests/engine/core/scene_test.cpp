/*
 * Checks the order in which a scene calls its components and when it frees its objects. Recorder
 * components write each callback as a line such as "late.Awake" into the journal that the fixture
 * shares with them, and the tests compare those lines after driving frames. Clearing the journal
 * between steps cuts the comparison down to the calls that matter.
 */
#include "engine/core/scene.h"

#include "engine/core/layers.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/recorder.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

using SceneTest = JournalFixture;

// Adds a Recorder to another object the first time it updates.
class Spawner : public Component {
public:
    Spawner(Journal& j) : j_(j) {}
    void Update() override {
        j_.lines.push_back("spawner.Update");
        // Spawns once only, so the second frame shows the late object's Start and Update without
        // another object's lines between them.
        if (!done_) {
            done_ = true;
            GameObject::Create("late")->AddComponent<Recorder>(j_, "late");
        }
    }

private:
    Journal& j_;
    bool done_ = false;
};

TEST_F(SceneTest, StartRunsBeforeFirstUpdateForComponentAddedMidFrame) {
    GameObject::Create("s")->AddComponent<Spawner>(j);
    Frame();
    // Added during Update: awake and enabled at once, no Update in the same frame.
    EXPECT_EQ(j.lines, (Lines{"spawner.Update", "late.Awake", "late.OnEnable"}));
    j.Clear();
    Frame();
    // Start comes ahead of the whole update pass, so it precedes even the spawner's Update, and
    // LateUpdate follows once both have updated.
    EXPECT_EQ(j.lines, (Lines{"late.Start", "spawner.Update", "late.Update", "late.LateUpdate"}));
}

TEST_F(SceneTest, DestructionIsDeferredToTheEndOfTheFrame) {
    class Killer : public Component {
    public:
        Killer(Journal& j, GameObject* victim) : j_(j), victim_(victim) {}
        void Update() override {
            if (Ref<GameObject>(victim_.get())) Destroy(victim_.get());
            j_.lines.push_back("killer.Update");
        }
        // A Ref turns false when its object is freed, so this line tells whether the victim
        // outlived the update pass.
        void LateUpdate() override { j_.lines.push_back(victim_ ? "victim alive" : "victim gone"); }

    private:
        Journal& j_;
        Ref<GameObject> victim_;
    };
    GameObject* victim = GameObject::Create("victim");
    GameObject::Create("k")->AddComponent<Killer>(j, victim);
    victim->AddComponent<Recorder>(j, "v", 10);  // updates after the killer
    Frame();
    // Still updated and late-updated in the frame it was destroyed, gone after.
    EXPECT_EQ(j.Count("v.Update"), 1);
    EXPECT_EQ(j.Count("victim alive"), 1);
    // The last line of the frame: destruction comes after every LateUpdate, the killer's included.
    EXPECT_EQ(j.lines.back(), "v.OnDestroy");
    j.Clear();
    Frame();
    EXPECT_EQ(j.Count("victim gone"), 1);
    EXPECT_EQ(j.Count("v.Update"), 0);
}

TEST_F(SceneTest, DestroyTakesChildrenFirst) {
    GameObject* p = GameObject::Create("p");
    GameObject* c = GameObject::Create("c", &p->transform());
    p->AddComponent<Recorder>(j, "p");
    c->AddComponent<Recorder>(j, "c");
    Ref<GameObject> childRef = c;
    // Drops the Awake and OnEnable lines, leaving just the teardown to compare.
    j.Clear();
    DestroyImmediate(p);
    // The child is finished completely, disable and destroy, before its parent is even disabled.
    EXPECT_EQ(j.lines, (Lines{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_FALSE(childRef);
    EXPECT_EQ(engine.scene().objectCount(), 0u);
}

TEST_F(SceneTest, DelayedDestroyWaitsGameTime) {
    Ref<GameObject> go = GameObject::Create();
    Destroy(go.get(), 0.5f);
    // Of the 0.5 s delay, 29 frames must fall short and 31 must be enough. With steps of 1/60 s
    // that is 0.483 s and 0.517 s, clear of rounding at the limit.
    Frames(29);
    EXPECT_TRUE(go);
    Frames(2);
    EXPECT_FALSE(go);
}

TEST_F(SceneTest, ExecutionOrderThenCreationOrder) {
    GameObject* go = GameObject::Create();
    // Added out of order on purpose: sorting by 100, 0, -50, 0 must put -50 first and 100 last,
    // and the two equal zeros must keep the order they were added in.
    go->AddComponent<Recorder>(j, "late", 100);
    go->AddComponent<Recorder>(j, "first0", 0);
    go->AddComponent<Recorder>(j, "early", -50);
    go->AddComponent<Recorder>(j, "second0", 0);
    j.Clear();
    Frames(2);
    Lines updates;
    for (auto& l : j.lines)
        if (l.ends_with(".Update")) updates.push_back(l);
    // Two frames, to show that the order holds from one frame to the next.
    EXPECT_EQ(updates, (Lines{"early.Update", "first0.Update", "second0.Update", "late.Update",
                              "early.Update", "first0.Update", "second0.Update", "late.Update"}));
}

TEST_F(SceneTest, LayersAndMasks) {
    Layers::Define(8, "Block");
    // A name that no layer has must leave the mask alone: 8 and 0 are in it, and 5, the UI layer,
    // stays out.
    LayerMask m = LayerMask::GetMask("Block", "Default", "NoSuchLayer");
    EXPECT_TRUE(m.Contains(8));
    EXPECT_TRUE(m.Contains(0));
    EXPECT_FALSE(m.Contains(5));
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::NameToLayer("NoSuchLayer"), -1);
}

}  // namespace
