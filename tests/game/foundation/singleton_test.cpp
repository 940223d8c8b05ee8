/*
 * Pins down three ways to reach one shared object: Singleton creates its component on demand,
 * SceneSingleton reports one that already exists, and SingletonDataAsset picks an asset out of
 * Resources. Small local types play the managers, and the fixture's scene and log show what each
 * access did. The awake counter is a global shared by the tests, so the fixture sets it back to
 * zero as each one starts.
 */
#include "game/foundation/singleton.h"

#include "tests/support/game_fixture.h"

namespace {

int g_awakeEvents = 0;

class TestManager : public Singleton<TestManager> {
public:
    void OnAwakeEvent() override {
        ++g_awakeEvents;
        // Keeps the persistence flag as it stood when the hook ran, so a test can tell which of
        // the two came first.
        persistedWhenAwake = gameObject().dontDestroyOnLoad();
    }
    bool persistedWhenAwake = false;
};

// Sits beside the duplicate on the same object and shows whether the other components there still
// wake after the duplicate is rejected.
struct Bystander : engine::Component {
    bool awoke = false;
    void Awake() override { awoke = true; }
};

class SingletonTest : public GameFixture {
protected:
    SingletonTest() { g_awakeEvents = 0; }
};

TEST_F(SingletonTest, InstanceCreatesOnDemandOnceWithItsLog) {
    EXPECT_TRUE(TestManager::IsInstanceNull());
    EXPECT_TRUE(TestManager::IsInstanceNull());  // reading it creates nothing
    EXPECT_EQ(engine.scene().objectCount(), 0u);
    TestManager* first = TestManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "[Singleton] TestManager");
    EXPECT_EQ(first->gameObject().componentCount(), 1u);
    EXPECT_EQ(log.Count("[Singleton] An instance of 'TestManager' was created: "
                        "[Singleton] TestManager (GameObject)"),
              1);
    EXPECT_EQ(TestManager::Instance(), first);
    EXPECT_EQ(log.CountContaining("[Singleton]"), 1);
    EXPECT_EQ(g_awakeEvents, 1);
}

TEST_F(SingletonTest, LaterDuplicateRemovesItsWholeObjectAndNeverRunsItsHook) {
    engine::GameObject* a = engine::GameObject::Create("A");
    TestManager* kept = a->AddComponent<TestManager>();
    engine::GameObject* b = engine::GameObject::Create("B");
    // The object is off while its components are added, so neither wakes until both are in place.
    // On an active object the duplicate would wake, and be rejected, before the bystander existed.
    b->SetActive(false);
    engine::Ref<TestManager> dup = b->AddComponent<TestManager>();
    engine::Ref<Bystander> bystander = b->AddComponent<Bystander>();
    b->SetActive(true);
    EXPECT_EQ(g_awakeEvents, 1);
    EXPECT_FALSE(bystander->awoke);
    Frame();
    // Both are held as engine::Ref so that they can be tested after their object is gone; a raw
    // pointer would dangle here.
    EXPECT_FALSE(dup);
    EXPECT_FALSE(bystander);
    EXPECT_EQ(TestManager::Instance(), kept);
    EXPECT_EQ(log.CountContaining("[Singleton]"), 0);
}

TEST_F(SingletonTest, DontDestroyLoadDetachesToRootAndSurvivesSceneLoad) {
    engine.scenes().Register(1, "Next", [] {});
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    engine::GameObject* holder = engine::GameObject::Create("Holder", &parent->transform());
    // The persistence step runs when the component wakes, so DontDestroyLoad has to be set before
    // that: the holder is off and the flag is set while the component is being added.
    holder->SetActive(false);
    TestManager* m =
        holder->AddComponentWith<TestManager>([](TestManager& t) { t.DontDestroyLoad = true; });
    holder->SetActive(true);
    EXPECT_EQ(holder->transform().parent(), nullptr);
    EXPECT_TRUE(m->persistedWhenAwake);  // the hook runs after the persistence step
    engine.scenes().LoadSceneImmediate(1);
    EXPECT_FALSE(TestManager::IsInstanceNull());
    EXPECT_EQ(TestManager::Instance(), m);
}

TEST_F(SingletonTest, SlotEmptiesWhenItsObjectDies) {
    TestManager* m = TestManager::Instance();
    engine::Destroy(&m->gameObject());
    Frame();
    EXPECT_TRUE(TestManager::IsInstanceNull());
    EXPECT_NE(TestManager::Instance(), nullptr);  // a fresh one
    // One awake for the first instance and one for its replacement.
    EXPECT_EQ(g_awakeEvents, 2);
}

TEST_F(SingletonTest, QuittingGuardReturnsNullWithWarning) {
    TestManager::applicationIsQuitting = true;
    EXPECT_EQ(TestManager::Instance(), nullptr);
    // The flag is static and would outlive this test, making later calls to Instance return null.
    TestManager::applicationIsQuitting = false;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                        "[Singleton] IsQuitting Instance 'TestManager' is null, returning."),
              1);
}

class Registry : public SceneSingleton<Registry> {
public:
    int inits = 0;

protected:
    void Init() override { ++inits; }
};

TEST_F(SingletonTest, SceneSingletonNeverCreatesAndLastCreatedWins) {
    EXPECT_EQ(Registry::Instance(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Registry is NULL"), 1);
    Registry* a = engine::GameObject::Create("a")->AddComponent<Registry>();
    EXPECT_EQ(Registry::Instance(), a);
    EXPECT_EQ(a->inits, 1);
    // Unlike a second Singleton, which gives way to the first, this one takes over the slot.
    Registry* b = engine::GameObject::Create("b")->AddComponent<Registry>();
    EXPECT_EQ(Registry::Instance(), b);
}

struct Asset : SingletonDataAsset<Asset> {
    int id = 0;
};

TEST_F(SingletonTest, DataAssetLookupLogs) {
    // The cached instance and the registered assets are reached through static calls, so both are
    // cleared here and again at the end to keep tests apart.
    Asset::ResetInstance();
    engine::Resources::Unload<Asset>();
    EXPECT_EQ(Asset::Instance(), nullptr);
    EXPECT_EQ(
        log.CountContaining("[SingletonDataAsset] Something is wrong. Can't find the object - "),
        1);
    EXPECT_EQ(log.CountContaining("Make sure it's on the Resources folder."), 1);

    auto one = std::make_shared<Asset>();
    one->id = 1;
    auto two = std::make_shared<Asset>();
    two->id = 2;
    engine::Resources::Add(one);
    engine::Resources::Add(two);
    log.Clear();
    EXPECT_EQ(Asset::Instance()->id, 1);
    // A second access gives the same asset without a second warning, which is why the count below
    // is 1 and not 2.
    EXPECT_EQ(Asset::Instance()->id, 1);
    EXPECT_EQ(log.CountContaining("[SingletonDataAsset] You have more than 1 object of type - "),
              1);
    EXPECT_EQ(log.CountContaining(". Choosing first."), 1);
    Asset::ResetInstance();
    engine::Resources::Unload<Asset>();
}

}  // namespace
