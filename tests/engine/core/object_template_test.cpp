#include "engine/core/object_template.h"

#include "engine/core/scene.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

using ObjectTemplateTest = EngineFixture;

struct Part : Component {
    int size = 0;
    int sizeAtAwake = -1;
    bool parentAwakeFirst = false;
    void Awake() override {
        sizeAtAwake = size;
        if (auto* p = transform().parent())
            if (auto* pp = p->gameObject().GetComponent<Part>())
                parentAwakeFirst = pp->sizeAtAwake >= 0;
    }
};

TEST_F(ObjectTemplateTest, BuildsConfiguredTreeThenWakesParentFirst) {
    ObjectTemplate t{"Coin", [](GameObject& root) {
                         root.AddComponent<Part>()->size = 3;
                         GameObject* child = GameObject::Create("Shine", &root.transform());
                         child->AddComponent<Part>()->size = 1;
                     }};
    TemplateRegistry::Get().Register(t);
    const ObjectTemplate* found = TemplateRegistry::Get().Find("Coin");
    ASSERT_NE(found, nullptr);

    GameObject* parent = GameObject::Create("holder");
    parent->transform().SetPosition({10, 0, 0});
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
    for (int i = 0; i < 100; ++i) registry.Register(ObjectTemplate{"T" + std::to_string(i), nullptr});
    EXPECT_EQ(registry.Find("First"), first);
    EXPECT_EQ(first->name, "First");
}

TEST_F(ObjectTemplateTest, InactiveTemplateCopiesSleep) {
    ObjectTemplate t{"Ghost", [](GameObject& root) { root.AddComponent<Part>(); }, false};
    GameObject* copy = Instantiate(t);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->GetComponent<Part>()->sizeAtAwake, -1);
}

}  // namespace
