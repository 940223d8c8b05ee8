/*
 * Checks that a safe area in screen pixels becomes anchors given as fractions of the screen, and
 * that a stretched child using them covers that area whatever the canvas scale.
 */
#include "engine/ui/safe_area.h"

#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

using SafeAreaTest = UiFixture;

TEST_F(SafeAreaTest, NotchAtTheTopGivesAnchorsBelowIt) {
    const AnchorRange a = SafeAreaAnchors({0, 0, 1080, 2300}, {0, 0, 1080, 2400});
    EXPECT_FLOAT_EQ(a.min.x, 0);
    EXPECT_FLOAT_EQ(a.min.y, 0);
    EXPECT_FLOAT_EQ(a.max.x, 1);
    // 2300 / 2400: the 100 pixels at the top are left out.
    EXPECT_NEAR(a.max.y, 0.958333f, 1e-6f);
}

TEST_F(SafeAreaTest, ChildFittedToTheSafeAreaCoversExactlyIt) {
    const Rect cases[] = {{0, 0, 1080, 2300}, {60, 90, 960, 2200}};
    Screen::SetSize(1080, 2400);
    Canvas* canvas = MakeCanvas();
    canvas->SetScaleMode(Canvas::ScaleMode::ScaleWithScreenSize);
    canvas->SetReferenceResolution({540, 960});
    // Zero size delta and offset let the anchors alone set the edges.
    RectTransform* safe = MakeRect("SafeArea", *canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    for (const Rect& area : cases) {
        Screen::SetSafeArea(area);
        // The anchors are worked out from the area set just before, so this is repeated after each
        // change.
        ApplySafeArea(*safe, *canvas);
        Canvas::ForceUpdateCanvases();
        ExpectRect(safe->screenRect(), area);
    }
}

TEST_F(SafeAreaTest, CanvasWithoutSizeGivesTheWholeRange) {
    // There is no size to divide by, so the anchors fall back to the full range.
    const AnchorRange a = SafeAreaAnchors({0, 0, 100, 100}, {0, 0, 0, 0});
    EXPECT_EQ(a.min, glm::vec2(0));
    EXPECT_EQ(a.max, glm::vec2(1));
}

}  // namespace
