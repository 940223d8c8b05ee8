#include "game/ui/layouts/orientation_layout.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "tests/support/game_fixture.h"

namespace {

class OrientationLayoutTest : public GameFixture {
protected:
    OrientationLayoutTest() {
        engine::Screen::SetSize(540, 960);
        layout = engine::GameObject::Create("layout")->AddComponent<OrientationLayout>();
        engine::GameObject* go = engine::GameObject::Create("part");
        rect = &engine::ui::RectTransform::Ensure(*go);
        rect->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
        rect->SetPivot({0.5f, 0.f});
        rect->SetSizeDelta({640.f, 44.f});
        rect->SetAnchoredPosition({0.f, 290.f});
        list = engine::GameObject::Create("list")->AddComponent<engine::ui::VerticalLayoutGroup>();
    }
    ~OrientationLayoutTest() override { engine::Screen::SetSize(540, 960); }

    OrientationLayout* layout = nullptr;
    engine::ui::RectTransform* rect = nullptr;
    engine::ui::VerticalLayoutGroup* list = nullptr;
};

// A part keeps the place it had when added for tall screens, takes its wide place when the
// screen turns wider than tall, and goes back when it turns again.
TEST_F(OrientationLayoutTest, PartsAndListsFollowTheScreensShapeBothWays) {
    layout->Add(rect->gameObject(), {{0.f, 0.f}, {0.f, 0.f}, {30.f, 30.f}, {460.f, 460.f}, 0.8f});
    layout->AddColumns(*list, 2);
    Frame();
    EXPECT_FALSE(layout->wide());
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(0.f, 290.f));
    EXPECT_EQ(list->columns(), 1);

    engine::Screen::SetSize(1280, 720);
    Frame();
    EXPECT_TRUE(layout->wide());
    EXPECT_EQ(rect->anchorMin(), glm::vec2(0.f, 0.f));
    EXPECT_EQ(rect->anchorMax(), glm::vec2(0.f, 0.f));
    EXPECT_EQ(rect->pivot(), glm::vec2(0.f, 0.f));
    EXPECT_EQ(rect->sizeDelta(), glm::vec2(460.f, 460.f));
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(30.f, 30.f));
    EXPECT_FLOAT_EQ(rect->transform().localScale().x, 0.8f);
    EXPECT_EQ(list->columns(), 2);

    engine::Screen::SetSize(720, 1280);
    Frame();
    EXPECT_FALSE(layout->wide());
    EXPECT_EQ(rect->anchorMin(), glm::vec2(0.5f, 0.f));
    EXPECT_EQ(rect->pivot(), glm::vec2(0.5f, 0.f));
    EXPECT_EQ(rect->sizeDelta(), glm::vec2(640.f, 44.f));
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(0.f, 290.f));
    EXPECT_FLOAT_EQ(rect->transform().localScale().x, 1.f);
    EXPECT_EQ(list->columns(), 1);
}

// A part added while the screen is already wide takes its wide place at once.
TEST_F(OrientationLayoutTest, APartAddedOnAWideScreenMovesAtOnce) {
    engine::Screen::SetSize(1280, 720);
    Frame();
    ASSERT_TRUE(layout->wide());
    layout->Add(rect->gameObject(), {{1.f, 1.f}, {1.f, 1.f}, {-30.f, -28.f}, {100.f, 100.f}});
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(-30.f, -28.f));
    layout->AddColumns(*list, 2);
    EXPECT_EQ(list->columns(), 2);
    engine::Screen::SetSize(540, 960);
    Frame();
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(0.f, 290.f));  // the place it was added at
}

// With a margin a part shrinks, in either place, to keep that far inside its canvas; where it
// has room it keeps its own scale.
TEST_F(OrientationLayoutTest, APartWithAMarginShrinksToStayInsideItsCanvas) {
    auto* canvas = engine::GameObject::Create("canvas")->AddComponent<engine::ui::Canvas>();
    engine::GameObject* sheet = engine::GameObject::Create("sheet", &canvas->transform());
    engine::ui::RectTransform::Ensure(*sheet).SetSizeDelta({400.f, 900.f});
    layout->Add(*sheet, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {1200.f, 500.f}}, 20.f);
    Frame();  // 540 x 960, one unit a pixel: the tall place fits
    EXPECT_FLOAT_EQ(sheet->transform().localScale().x, 1.f);
    engine::Screen::SetSize(1280, 720);
    Frame();  // wide: 1,200 wide needs no shrinking in 1,240
    EXPECT_FLOAT_EQ(sheet->transform().localScale().x, 1.f);
    engine::Screen::SetSize(1024, 768);
    Frame();  // still wide, but 1,200 must come down to 984
    EXPECT_FLOAT_EQ(sheet->transform().localScale().x, 984.f / 1200.f);
    engine::Screen::SetSize(500, 800);
    Frame();  // tall: 900 high must come down to 760
    EXPECT_FLOAT_EQ(sheet->transform().localScale().x, 760.f / 900.f);
}

}  // namespace
