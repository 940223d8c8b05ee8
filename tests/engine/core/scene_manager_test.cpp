#include "engine/core/scene_manager.h"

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
    GameObject* keeperChild = GameObject::Create("keeperChild", &keeper->transform());
    Ref<GameObject> keptChild = keeperChild;
    Ref<GameObject> doomed = GameObject::Create("doomed");
    doomed->AddComponent<Recorder>(j, "doomed");

    // Requested mid-frame, carried out at its end.
    struct Loader : Component {
        void Update() override {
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
    EXPECT_EQ(GameObject::Find("loader"), nullptr);
    EXPECT_EQ(engine.scenes().activeBuildIndex(), 1);
    EXPECT_EQ(engine.scenes().activeName(), "Game");
}

TEST_F(SceneManagerTest, UnknownIndexIsRefusedWithALog) {
    LogCapture log;
    EXPECT_FALSE(engine.scenes().LoadScene(7));
    EXPECT_EQ(log.CountContaining("build index 7"), 1);
}

}  // namespace
