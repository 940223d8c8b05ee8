/*
 * Checks that a template's build function produces a full object tree whose components wake only
 * after it has been configured, parents before children. Instantiate either builds from a template
 * directly or copies an object through the template it came from, then carries over the object's
 * own name, layer and local placement. The registry finds templates by name and hands out pointers
 * that stay valid as it grows.
 */
#include "engine/core/object_template.h"

#include "engine/core/scene.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

using ObjectTemplateTest = EngineFixture;

// Notes what Awake could see at the time it ran; a sizeAtAwake of -1 means that it has not run.
struct Part : Component {
    int size = 0;
    int sizeAtAwake = -1;
    bool parentAwakeFirst = false;
    void Awake() override {
        sizeAtAwake = size;
        // The flag turns true only if the parent object has a Part that is already awake. Under a
        // parent without one it stays false.
        if (auto* p = transform().parent())
            if (auto* pp = p->gameObject().GetComponent<Part>())
                parentAwakeFirst = pp->sizeAtAwake >= 0;
    }
};

TEST_F(ObjectTemplateTest, BuildsConfiguredTreeThenWakesParentFirst) {
    ObjectTemplate t{"Coin", [](GameObject& root) {
                         // The size is assigned after AddComponent returns, so Awake can see 3
                         // only because waking waits until the whole tree is built.
                         root.AddComponent<Part>()->size = 3;
                         GameObject* child = GameObject::Create("Shine", &root.transform());
                         child->AddComponent<Part>()->size = 1;
                     }};
    TemplateRegistry::Get().Register(t);
    const ObjectTemplate* found = TemplateRegistry::Get().Find("Coin");
    ASSERT_NE(found, nullptr);

    GameObject* parent = GameObject::Create("holder");
    parent->transform().SetPosition({10, 0, 0});
    // The position is in world space: under a holder at x 10 the copy still ends up at x 1, not
    // 11. The quaternion takes w first, so this one is no rotation.
    GameObject* copy = Instantiate(*found, {1, 2, 3}, glm::quat(1, 0, 0, 0), &parent->transform());
    EXPECT_EQ(copy->name(), "Coin");
    EXPECT_EQ(copy->transform().parent(), &parent->transform());
    EXPECT_NEAR(copy->transform().position().x, 1.f, 1e-5f);
    EXPECT_EQ(copy->GetComponent<Part>()->sizeAtAwake, 3);
    Part* shine = copy->transform().Find("Shine")->gameObject().GetComponent<Part>();
    EXPECT_EQ(shine->sizeAtAwake, 1);
    EXPECT_TRUE(shine->parentAwakeFirst);
}

TEST_F(ObjectTemplateTest, FoundTemplatesStayValidAsMoreAreRegistered) {
    auto& registry = TemplateRegistry::Get();
    registry.Register(ObjectTemplate{"First", nullptr});
    const ObjectTemplate* first = registry.Find("First");
    for (int i = 0; i < 100; ++i)
        registry.Register(ObjectTemplate{"T" + std::to_string(i), nullptr});
    // Compares addresses, not contents: a registry that moved its entries while growing would
    // leave the earlier pointer dangling.
    EXPECT_EQ(registry.Find("First"), first);
    EXPECT_EQ(first->name, "First");
}

TEST_F(ObjectTemplateTest, InactiveTemplateCopiesSleep) {
    // The last value makes copies start inactive, so they are built but their Awake is held back,
    // leaving sizeAtAwake at -1.
    ObjectTemplate t{"Ghost", [](GameObject& root) { root.AddComponent<Part>(); }, false};
    GameObject* copy = Instantiate(t);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->GetComponent<Part>()->sizeAtAwake, -1);
}

// A copy of a scene object is its whole tree as the template builds it, placed and named like
// the original, awake parent first.
TEST_F(ObjectTemplateTest, ACopyOfAnObjectIsItsWholeTemplateTreePlacedLikeIt) {
    ObjectTemplate t{"Coin", [](GameObject& root) {
                         root.AddComponent<Part>()->size = 3;
                         GameObject* child = GameObject::Create("Shine", &root.transform());
                         child->AddComponent<Part>()->size = 1;
                     }};
    GameObject* holder = GameObject::Create("holder");
    GameObject* original = Instantiate(t, &holder->transform());
    // The object points at the template itself, not at a duplicate, so t has to outlive any
    // copying from it.
    EXPECT_EQ(original->sourceTemplate(), &t);
    // These changes are made after the build and are unknown to the template, so the copy can only
    // get them from the original.
    original->SetName("Coin 1");
    original->SetLayer(5);
    original->transform().SetLocalPosition({1, 2, 3});
    original->transform().SetLocalScale({2, 2, 2});

    GameObject* other = GameObject::Create("other");
    other->transform().SetPosition({10, 0, 0});
    GameObject* copy = Instantiate(*original, &other->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->name(), "Coin 1");
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_EQ(copy->transform().parent(), &other->transform());
    // The local position is kept and not the world one: local x 1 under a parent at x 10 gives 11.
    EXPECT_NEAR(copy->transform().position().x, 11.f, 1e-5f);
    EXPECT_NEAR(copy->transform().localScale().y, 2.f, 1e-5f);
    // The 3 comes from running the build function again, and it is in place before the copy wakes.
    EXPECT_EQ(copy->GetComponent<Part>()->sizeAtAwake, 3);
    Transform* shine = copy->transform().Find("Shine");
    ASSERT_NE(shine, nullptr);
    EXPECT_TRUE(shine->gameObject().GetComponent<Part>()->parentAwakeFirst);
    EXPECT_EQ(copy->sourceTemplate(), &t);  // and a copy can be copied again
}

TEST_F(ObjectTemplateTest, AnObjectNotBuiltFromATemplateIsNotCopied) {
    LogCapture log;
    GameObject* made = GameObject::Create("Hand made");
    EXPECT_EQ(made->sourceTemplate(), nullptr);
    // Without a source template there is nothing to rebuild from, so the result is null and
    // callers have to check for it; the log names the object.
    EXPECT_EQ(Instantiate(*made), nullptr);
    EXPECT_EQ(log.CountContaining("Hand made (GameObject) cannot be copied"), 1);
}

}  // namespace
