/*
 * Checks how scene changes treat the objects that exist at the time. A scene is registered as a
 * build index, a name and a function that creates its objects. LoadScene accepts or refuses a
 * request and carries it out at the end of the frame, while LoadSceneImmediate acts within the
 * call. Objects from before are destroyed unless marked to survive, and then the new scene's
 * function runs.
 */
#include "engine/core/scene_manager.h"

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/recorder.h"

using namespace engine;

namespace {

using SceneManagerTest = JournalFixture;

TEST_F(SceneManagerTest, LoadKeepsSurvivorsAndDestroysTheRest) {
    int built = 0;
    engine.scenes().Register(1, "Game", [&] {
        ++built;
        GameObject::Create("fresh");
    });
    Ref<GameObject> keeper = GameObject::Create("keeper");
    keeper->SetDontDestroyOnLoad(true);
    // The child carries no mark of its own; it survives because its parent does.
    GameObject* keeperChild = GameObject::Create("keeperChild", &keeper->transform());
    Ref<GameObject> keptChild = keeperChild;
    Ref<GameObject> doomed = GameObject::Create("doomed");
    doomed->AddComponent<Recorder>(j, "doomed");

    // Requested mid-frame, carried out at its end.
    struct Loader : Component {
        void Update() override {
            // Asks just once: the flag holds what LoadScene returned, so an accepted request is
            // not repeated.
            if (!asked) asked = Engine::Current().scenes().LoadScene(1);
        }
        bool asked = false;
    };
    GameObject::Create("loader")->AddComponent<Loader>();
    Frame();
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(keeper);
    EXPECT_TRUE(keptChild);
    EXPECT_FALSE(doomed);
    EXPECT_EQ(j.Count("doomed.OnDestroy"), 1);
    EXPECT_NE(GameObject::Find("fresh"), nullptr);
    // The object that asked for the load belongs to the old scene and goes with it.
    EXPECT_EQ(GameObject::Find("loader"), nullptr);
    EXPECT_EQ(engine.scenes().activeBuildIndex(), 1);
    EXPECT_EQ(engine.scenes().activeName(), "Game");
}

TEST_F(SceneManagerTest, UnknownIndexIsRefusedWithALog) {
    LogCapture log;
    EXPECT_FALSE(engine.scenes().LoadScene(7));
    EXPECT_EQ(log.CountContaining("build index 7"), 1);
}

// Unloading is announced while every object still lives: on a scene change and once at shut-down.
TEST(SceneUnloadingTest, RaisedBeforeDestructionOnLoadAndOnShutDown) {
    // Declared outside the engine's block, because the engine's destructor raises the event once
    // more and the listener still writes here.
    std::vector<std::string> seen;
    {
        Engine engine;
        engine.scenes().Register(0, "First", [] { GameObject::Create("first object"); });
        engine.scenes().Register(1, "Second", [] { GameObject::Create("second object"); });
        engine.scenes().sceneUnloading.Subscribe([&](int index) {
            const bool firstAlive = GameObject::Find("first object") != nullptr;
            const bool secondAlive = GameObject::Find("second object") != nullptr;
            seen.push_back(std::to_string(index) + (firstAlive ? " first" : "") +
                           (secondAlive ? " second" : ""));
        });
        engine.scenes().LoadSceneImmediate(0);  // nothing was active: nothing to announce
        engine.scenes().LoadSceneImmediate(1);
    }
    // On the second load the old scene's object still lives and the new one is not built yet; at
    // shut-down just the second is left.
    EXPECT_EQ(seen, (std::vector<std::string>{"0 first", "1 second"}));
}

}  // namespace
