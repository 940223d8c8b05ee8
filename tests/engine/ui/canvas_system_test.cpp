/*
 * Checks what the canvas system hands to drawing and to pointer hits. CollectGraphics walks the
 * canvases in sorting order and yields draw items that already carry the combined group state, and
 * Raycast picks the topmost graphic that accepts the pointer. The cases build small trees with the
 * fixture's helpers and read the results directly; only the screen size case needs a frame.
 */
#include "engine/ui/canvas_system.h"

#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class CanvasSystemTest : public UiFixture {
protected:
    // Reduces the draw items to object names, in the order they are to be drawn; the last one ends
    // up on top.
    std::vector<std::string> DrawOrder() {
        std::vector<UiDrawItem> items;
        CanvasSystem::Current().CollectGraphics(items);
        std::vector<std::string> names;
        for (const UiDrawItem& i : items) names.push_back(i.graphic->gameObject().name());
        return names;
    }
};

TEST_F(CanvasSystemTest, DrawsCanvasesBySortingOrderThenParentsBeforeChildren) {
    Canvas* top = MakeCanvas("Top", 1);
    Canvas* bottom = MakeCanvas("Bottom", 0);
    // The panel's children are drawn straight after it and before its later sibling, the backdrop:
    // the walk goes depth first, not level by level.
    Image* panel = MakeImage("panel", *bottom, {0, 0, 100, 100});
    MakeImage("icon", *panel, {0, 0, 10, 10});
    MakeImage("label", *panel, {0, 0, 10, 10});
    MakeImage("backdrop", *bottom, {0, 0, 100, 100});
    MakeImage("popup", *top, {0, 0, 100, 100});
    Image* hidden = MakeImage("hidden", *bottom, {0, 0, 100, 100});
    hidden->gameObject().SetActive(false);
    MakeImage("off", *bottom, {0, 0, 100, 100})->SetEnabled(false);

    EXPECT_EQ(DrawOrder(),
              (std::vector<std::string>{"panel", "icon", "label", "backdrop", "popup"}));
    // A changed order must show in the next collection, with no frame in between.
    top->SetSortingOrder(-1);
    EXPECT_EQ(DrawOrder().front(), "popup");
}

TEST_F(CanvasSystemTest, DrawItemsCarryTheGroupsAbove) {
    Canvas* canvas = MakeCanvas();
    Image* panel = MakeImage("panel", *canvas, {0, 0, 100, 100});
    Image* icon = MakeImage("icon", *panel, {0, 0, 10, 10});
    auto* outer = panel->gameObject().AddComponent<CanvasGroup>();
    outer->SetAlpha(0.5f);
    outer->SetInteractable(false);
    icon->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);

    std::vector<UiDrawItem> items;
    CanvasSystem::Current().CollectGraphics(items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FLOAT_EQ(items[0].groupAlpha, 0.5f);
    // The icon's own 0.5 times the panel's 0.5. Its interactable flag is false only through the
    // panel.
    EXPECT_FLOAT_EQ(items[1].groupAlpha, 0.25f);
    EXPECT_FALSE(items[1].interactable);
    EXPECT_TRUE(items[1].blocksRaycasts);
    EXPECT_EQ(items[1].canvas, canvas);
}

TEST_F(CanvasSystemTest, EachFrameFollowsTheScreen) {
    Canvas* canvas = MakeCanvas();
    // Anchors and pivot at the top right pin the corner there: on a 540 by 960 screen, 540 - 50 =
    // 490 and 960 - 50 = 910.
    RectTransform* corner = MakeRect("corner", *canvas, {1, 1}, {1, 1}, {1, 1}, {50, 50});
    ExpectRect(corner->screenRect(), {490, 910, 50, 50});
    Screen::SetSize(960, 540);
    Frame();
    ExpectRect(corner->screenRect(), {910, 490, 50, 50});
}

TEST_F(CanvasSystemTest, RaycastSkipsGroupsThatLetThePointerThrough) {
    Canvas* canvas = MakeCanvas();
    Image* back = MakeImage("back", *canvas, {0, 0, 100, 100});
    Image* front = MakeImage("front", *canvas, {0, 0, 100, 100});
    auto& system = CanvasSystem::Current();
    EXPECT_EQ(system.Raycast({50, 50}).graphic, front);
    // Front is still drawn on top; it just no longer counts for the pointer.
    front->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(system.Raycast({50, 50}).graphic, back);
    // The point lies right of both images, so the result converts to false.
    EXPECT_FALSE(system.Raycast({150, 50}));
}

}  // namespace
