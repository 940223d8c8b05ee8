/*
 * Checks how anchors, pivot, size delta and anchored position become a rectangle on screen, and
 * how changes made from outside are turned back into those values. Most tests build a small tree
 * on a 540 x 960 canvas, where one unit is one pixel, and compare screen rectangles with sums done
 * by hand. After a change of screen or parent size, the tests run a canvas pass or a frame before
 * reading the result. Changes made directly to a rectangle or its transform are read at once.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/object_template.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

using RectTransformTest = UiFixture;

// One portrait layout authored at 1080 x 1920, on the reference screen and on a
// screen half its size, where the canvas scaler halves every unit.
struct PlacementCase {
    const char* name;
    // The size delta is added to the span between the anchors, so it is the plain size only where
    // both anchors meet; on a stretched axis a negative value is a margin.
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect onReference;  // screen pixels at 1080 x 1920
    Rect onHalf;       // screen pixels at 540 x 960
};

TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheRectangleOnTwoScreenSizes) {
    // In the first case the anchor is the corner (1080, 1920). Moved by (-20, -30), the pivot
    // lands on (1060, 1890), and as it is the top right of a 200 x 100 rectangle, the bottom left
    // is (860, 1790).
    const PlacementCase cases[] = {
        {"top right corner button",
         {1, 1},
         {1, 1},
         {1, 1},
         {200, 100},
         {-20, -30},
         {860, 1790, 200, 100},
         {430, 895, 100, 50}},
        {"centred, pivot bottom left",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {300, 200},
         {10, 0},
         {550, 960, 300, 200},
         {275, 480, 150, 100}},
        {"bottom strip stretched across",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {-40, 150},
         {0, 20},
         {20, 20, 1040, 150},
         {10, 10, 520, 75}},
        {"lower half with a margin",
         {0, 0},
         {1, 0.5f},
         {0.5f, 0.5f},
         {-100, -100},
         {0, 0},
         {50, 50, 980, 860},
         {25, 25, 490, 430}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left the screen at half size, so the reference size has to be put back
        // before the canvas is made.
        Screen::SetSize(1080, 1920);
        Canvas* canvas = MakeCanvas();
        canvas->SetScaleMode(Canvas::ScaleMode::ScaleWithScreenSize);
        canvas->SetReferenceResolution({1080, 1920});
        // Width and height both halve here, so the scale is 0.5 however the two are weighted.
        canvas->SetMatchWidthOrHeight(0.5f);
        RectTransform* rt = MakeRect("r", *canvas, c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta,
                                     c.anchoredPosition);
        Canvas::ForceUpdateCanvases();
        ExpectRect(rt->screenRect(), c.onReference);

        Screen::SetSize(540, 960);
        Frame();
        ExpectRect(rt->screenRect(), c.onHalf);
        // The authored values are untouched by the new screen.
        EXPECT_EQ(rt->anchoredPosition(), c.anchoredPosition);
        EXPECT_EQ(rt->sizeDelta(), c.sizeDelta);
        // Removed at once so that the next case starts without this canvas and its scaler.
        DestroyImmediate(&canvas->gameObject());
    }
}

TEST_F(RectTransformTest, RectIsMeasuredFromThePivot) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeRect("r", *canvas, {0, 0}, {1, 1}, {0.25f, 1}, {-40, -60});
    const Rect r = rt->rect();
    // The size is 540 - 40 by 960 - 60. The pivot is a quarter of the way across and at the top,
    // so the local corner is at -125 and -900.
    ExpectRect(r, {-0.25f * 500, -900, 500, 900});
    // The pivot sits at the anchor point moved by the anchored position.
    // Shrunk around the pivot: 10 off the left, 30 off the right, 60 off the bottom only.
    ExpectRect(rt->screenRect(), {10, 60, 500, 900});
    // The pivot stays at a quarter of the parent, 0.25 x 540 = 135, which is also the left edge 10
    // plus 125.
    EXPECT_NEAR(rt->transform().position().x, 10 + 0.25f * 500, 1e-3f);
    EXPECT_NEAR(rt->transform().position().y, 960, 1e-3f);
}

TEST_F(RectTransformTest, OffsetsMoveOneEdgeAndLeaveTheOther) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeRect("r", *canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    // The offsets are the distances of the bottom left and top right corners from their own
    // anchors, so a positive minimum and a negative maximum both move inwards.
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    ExpectRect(rt->screenRect(), {10, 20, 540 - 40, 960 - 60});
    EXPECT_EQ(rt->offsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(rt->offsetMax(), glm::vec2(-30, -40));
    // Size and anchored position must change together here; otherwise the right and top edges,
    // still at 510 and 920, would move too.
    rt->SetOffsetMin({0, 0});
    ExpectRect(rt->screenRect(), {0, 0, 540 - 30, 960 - 40});
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsGivesTheSizeAsked) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeRect("r", *canvas, {0.1f, 0.5f}, {0.9f, 0.5f}, {0.5f, 0.5f}, {0, 0});
    // The anchors already span 0.8 x 540 = 432, so a width of 150 needs a size delta of -282.
    // Vertically the anchors meet, and the delta is simply 50.
    rt->SetSizeWithCurrentAnchors(Axis::Horizontal, 150);
    rt->SetSizeWithCurrentAnchors(Axis::Vertical, 50);
    EXPECT_NEAR(rt->rect().width, 150, 1e-3f);
    EXPECT_NEAR(rt->rect().height, 50, 1e-3f);
}

TEST_F(RectTransformTest, MovingTheTransformIsTakenInAndKeptThroughParentResizes) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("panel", *canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    RectTransform* coin = MakeRect("coin", *panel, {1, 1}, {1, 1}, {0.5f, 0.5f}, {50, 50});
    // As a tween moving in world space (screen pixels) would.
    coin->transform().SetPosition({500, 900, 0});
    // The anchor is the panel's top right corner at (540, 960), so the new position reads back as
    // (-40, -60).
    EXPECT_NEAR(coin->anchoredPosition().x, -40, 1e-3f);
    EXPECT_NEAR(coin->anchoredPosition().y, -60, 1e-3f);

    // The parent shrinks: the coin keeps its place relative to the top right anchor.
    panel->SetSizeDelta({-100, -100});
    Frame();
    // The panel shrinks about its centre, which brings its top right corner to (490, 910); the
    // same (-40, -60) from there gives (450, 850).
    EXPECT_NEAR(coin->transform().position().x, 450, 1e-3f);
    EXPECT_NEAR(coin->transform().position().y, 850, 1e-3f);
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlaceOrTheLocalValuesAsAsked) {
    Canvas* canvas = MakeCanvas();
    RectTransform* left = MakeRect("left", *canvas, {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0});
    RectTransform* right = MakeRect("right", *canvas, {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    RectTransform* item = MakeRect("item", *left, {0, 0}, {0, 0}, {0, 0}, {10, 10}, {5, 5});
    item->transform().SetParent(&right->transform(), true);
    EXPECT_NEAR(item->screenRect().x, 5, 1e-3f);
    // The right half starts at x = 270, so staying at 5 on screen takes an anchored position of 5
    // - 270.
    EXPECT_NEAR(item->anchoredPosition().x, -265, 1e-3f);
    // Now the local values are kept instead, and -265 measured from the left half's edge at 0 puts
    // the item off the screen.
    item->transform().SetParent(&left->transform(), false);
    EXPECT_NEAR(item->anchoredPosition().x, -265, 1e-3f);
    EXPECT_NEAR(item->screenRect().x, -265, 1e-3f);
}

TEST_F(RectTransformTest, TemplateSetUpBeforeParentingKeepsItsAnchoredPosition) {
    Canvas* canvas = MakeCanvas();
    RectTransform* list = MakeRect("list", *canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    const ObjectTemplate row{"Row", [](GameObject& root) {
                                 auto* rt = root.AddComponent<RectTransform>();
                                 rt->SetAnchors({0, 1}, {0, 1});
                                 rt->SetPivot({0, 1});
                                 rt->SetSizeDelta({200, 40});
                                 rt->SetAnchoredPosition({10, -10});
                             }};
    GameObject* made = Instantiate(row, &list->transform());
    const RectTransform* rt = RectTransform::Of(*made);
    // Compared exactly: the authored values must come through as written, not recomputed from a
    // world position with rounding.
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(10, -10));
    ExpectRect(rt->screenRect(), {10, 960 - 10 - 40, 200, 40});
}

TEST_F(RectTransformTest, HitTestFollowsScaleAndRotation) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeRect("r", *canvas, {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 20}, {200, 200});
    // The rectangle covers x 150 to 250 and y 190 to 210. At half scale that becomes 175 to 225
    // and 195 to 205, which leaves this point out.
    EXPECT_TRUE(rt->ContainsScreenPoint({245, 205}));
    rt->transform().SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_FALSE(rt->ContainsScreenPoint({245, 205}));
    EXPECT_TRUE(rt->ContainsScreenPoint({220, 204}));
    rt->transform().SetLocalScale({1, 1, 1});
    rt->transform().SetLocalEulerAngles({0, 0, 90});
    // A quarter turn swaps the long and short sides, so the points inside and outside swap as
    // well.
    EXPECT_TRUE(rt->ContainsScreenPoint({205, 245}));
    EXPECT_FALSE(rt->ContainsScreenPoint({245, 205}));
    rt->transform().SetLocalScale({0, 0, 0});  // a coin popping in from nothing
    // A zero scale has no inverse to bring the point into local space, so even the centre must
    // count as a miss.
    EXPECT_FALSE(rt->ContainsScreenPoint({200, 200}));
}

TEST_F(RectTransformTest, SecondRectTransformIsReported) {
    GameObject* go = GameObject::Create("twice");
    go->AddComponent<RectTransform>();
    // Capturing starts after the first component, so the count covers the second one alone.
    LogCapture capture;
    go->AddComponent<RectTransform>();
    EXPECT_EQ(capture.CountContaining("more than one RectTransform"), 1);
    EXPECT_EQ(&RectTransform::Ensure(*go), RectTransform::Of(*go));
}

}  // namespace
