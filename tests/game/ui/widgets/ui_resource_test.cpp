/*
 * Watches a counter for one resource as its balance changes. A change rewrites the text and makes
 * it pop in size, while the first refresh only writes it. With hideIfNull set, the counter also
 * gives up its place in the layout while the balance is 0.
 */
#include "game/ui/widgets/ui_resource.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "tests/game/ui/shipped_data.h"

namespace {

class UIResourceTest : public ShippedDataFixture {
protected:
    // The group and the layout element sit on the counter's own object, where hiding acts on them.
    // Each call points text at the newest label.
    UIResource* Make(bool hideIfNull) {
        engine::GameObject* go = engine::GameObject::Create("counter");
        go->AddComponent<engine::ui::CanvasGroup>();
        go->AddComponent<engine::ui::LayoutElement>();
        text = engine::GameObject::Create("amount", &go->transform())
                   ->AddComponent<engine::ui::Text>();
        return go->AddComponentWith<UIResource>([&](UIResource& r) {
            r.resourceType = ResourceType::Gems;
            r.resourceText = text;
            r.hideIfNull = hideIfNull;
        });
    }
    engine::ui::Text* text = nullptr;
};

TEST_F(UIResourceTest, PopsOnEveryChangeButTheFirstRefresh) {
    // Set before the counter exists, so the first refresh already has an amount to show and must
    // do so at scale 1.
    ResourcesManager::SetAmount(ResourceType::Gems, 1234567.f);
    Make(false);
    Frame();
    EXPECT_EQ(text->text(), "1.23M");
    EXPECT_FLOAT_EQ(text->transform().localScale().x, 1.f);
    ResourcesManager::SetAmount(ResourceType::Gems, 999.f);
    EXPECT_EQ(text->text(), "999");
    // The pop starts at its full size of 1.4 in the same call that changes the balance, with no
    // frame in between, and is back at 1 six frames later.
    EXPECT_FLOAT_EQ(text->transform().localScale().x, 1.4f);
    Frames(6);
    EXPECT_FLOAT_EQ(text->transform().localScale().x, 1.f);
    ResourcesManager::SetAmount(ResourceType::Bill, 5.f);  // another kind: no pop
    EXPECT_FLOAT_EQ(text->transform().localScale().x, 1.f);
}

TEST_F(UIResourceTest, HideIfNullTakesNoRoomAtZero) {
    UIResource* counter = Make(true);
    Frame();
    auto* layout = counter->gameObject().GetComponent<engine::ui::LayoutElement>();
    auto* group = counter->gameObject().GetComponent<engine::ui::CanvasGroup>();
    // No Gems were given, so the balance is 0. Alpha alone would leave a gap in the row, which is
    // why the layout has to ignore the counter too. The 3 Gems added below undo both at once.
    EXPECT_TRUE(layout->ignoreLayout());
    EXPECT_FLOAT_EQ(group->alpha(), 0.f);
    ResourcesManager::AddResources(ResourceType::Gems, 3.f);
    EXPECT_FALSE(layout->ignoreLayout());
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);
}

}  // namespace
