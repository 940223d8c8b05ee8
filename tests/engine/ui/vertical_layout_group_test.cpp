/*
 * Checks how a vertical layout group sizes and stacks its children, and what height it asks for
 * itself. Rows are added with sizes set on their layout elements, then a canvas pass or a frame
 * lets the group place them, and the screen rectangles are compared with sums from the top edge
 * down. Screen y grows upwards, so each row's bottom is found by subtracting. Inside the padding
 * there is room for 280 x 490, from y = 935 down to 445.
 */
#include "engine/ui/vertical_layout_group.h"

#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A 300 x 500 list whose top left corner is 20 in from the screen's top left
// (screen x 20..320, y 440..940), padded 10 at the sides and 5 at top and bottom.
class VerticalLayoutGroupTest : public UiFixture {
protected:
    VerticalLayoutGroupTest() {
        canvas = MakeCanvas();
        list = MakeRect("list", *canvas, {0, 1}, {0, 1}, {0, 1}, {300, 500}, {20, -20});
        group = list->gameObject().AddComponent<VerticalLayoutGroup>();
        group->SetPadding({10, 10, 5, 5});
        group->SetSpacing(4);
        // Children are stretched across but not upwards, so by default their heights stay as
        // preferred.
        group->SetChildForceExpand(true, false);
    }
    // Makes a row with its height in a layout element and no wish for its width. Its own 100 x 10
    // size and centred anchors differ from the expected places, so they show whether the group
    // took over.
    RectTransform* Row(const char* name, float preferredHeight, float minHeight = -1) {
        RectTransform* rt =
            MakeRect(name, *list, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 10});
        auto* e = rt->gameObject().AddComponent<LayoutElement>();
        e->SetPreferredSize(-1, preferredHeight);
        e->SetMinSize(-1, minHeight);
        return rt;
    }
    Canvas* canvas;
    RectTransform* list;
    VerticalLayoutGroup* group;
};

TEST_F(VerticalLayoutGroupTest, StacksChildrenFromTheTopWithSpacing) {
    RectTransform* a = Row("a", 40);
    RectTransform* b = Row("b", 60);
    RectTransform* c = Row("c", 30);
    Canvas::ForceUpdateCanvases();
    // 935 - 40 = 895; the next row is 4 lower and 60 high, so its bottom is at 831.
    ExpectRect(a->screenRect(), {30, 895, 280, 40});
    ExpectRect(b->screenRect(), {30, 831, 280, 60});
    ExpectRect(c->screenRect(), {30, 797, 280, 30});
    EXPECT_FLOAT_EQ(group->LayoutPreferred(Axis::Vertical), 5 + 40 + 4 + 60 + 4 + 30 + 5);
}

TEST_F(VerticalLayoutGroupTest, IgnoredAndInactiveChildrenTakeNoRoom) {
    Row("a", 40);
    RectTransform* hidden = Row("hidden", 60);
    RectTransform* ignored = Row("ignored", 60);
    RectTransform* c = Row("c", 30);
    hidden->gameObject().SetActive(false);
    ignored->gameObject().GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    Canvas::ForceUpdateCanvases();
    // Directly under the first row: 935 - 40 - 4 - 30 = 861, with no gap left for the two skipped
    // rows.
    ExpectRect(c->screenRect(), {30, 861, 280, 30});
    // The ignored child keeps its own placement.
    ExpectRect(ignored->screenRect(), {120, 685, 100, 10});
}

TEST_F(VerticalLayoutGroupTest, AlignmentPlacesUncontrolledChildrenInTheSpareRoom) {
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    // The width is left to the child, which keeps its 100; the height is still set by the group,
    // from 10 to the preferred 40.
    group->SetChildControlSize(false, true);
    group->SetChildForceExpand(false, false);
    RectTransform* a = Row("a", 40);
    Canvas::ForceUpdateCanvases();
    // 100 wide, centred in 280; the stack of 40 centred in 490.
    ExpectRect(a->screenRect(), {20 + 10 + 90, 940 - 5 - 225 - 40, 100, 40});
}

TEST_F(VerticalLayoutGroupTest, FlexibleChildrenShareTheSpareHeight) {
    group->SetChildForceExpand(true, true);
    RectTransform* a = Row("a", 40);
    RectTransform* b = Row("b", 60);
    Canvas::ForceUpdateCanvases();
    // 386 is left after the spacing and the preferred heights, so each row gets 193 on top of its
    // own.
    const float share = (490 - 4 - 100) / 2.f;
    ExpectRect(a->screenRect(), {30, 935 - 40 - share, 280, 40 + share});
    // The last row ends exactly on the bottom padding, 440 + 5, so no room is lost.
    ExpectRect(b->screenRect(), {30, 445, 280, 60 + share});
}

TEST_F(VerticalLayoutGroupTest, ShortOfRoomChildrenShrinkTowardsTheirMinimum) {
    list->SetSizeDelta({300, 100});
    RectTransform* a = Row("a", 40, 20);
    RectTransform* b = Row("b", 40, 20);
    Canvas::ForceUpdateCanvases();
    // 90 of room for 84 preferred with the spacing needs no shrinking...
    EXPECT_NEAR(a->rect().height, 40, 1e-3f);
    Row("c", 40, 20);
    Canvas::ForceUpdateCanvases();
    // ...but three rows have 82 for 60 minimum and 120 preferred: each gets 20 + 22/3.
    EXPECT_NEAR(a->rect().height, 20 + 22.f / 3, 1e-3f);
    // The second row's top must follow the shrunken first row, not its preferred height.
    EXPECT_NEAR(b->screenRect().y + b->screenRect().height, 940 - 5 - a->rect().height - 4, 1e-3f);
}

TEST_F(VerticalLayoutGroupTest, TextsAskForTheirOwnHeight) {
    // There is no layout element here and the rectangle has no size, so the height can only come
    // from the text.
    RectTransform* label = MakeRect("label", *list, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0});
    auto* text = label->gameObject().AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("Level 3\nx1.5");
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(label->rect().height, text->preferredSize().y, 1e-3f);
    // More than one font size, as the text has two lines.
    EXPECT_GT(label->rect().height, 20);
}

// Two columns of 138 (280 less the spacing, halved): the first takes the first half of the
// children, rounded up, and the tallest column is what the group asks for.
TEST_F(VerticalLayoutGroupTest, ColumnsFillOneAfterTheOtherSideBySide) {
    group->SetColumns(2);
    RectTransform* a = Row("a", 40);
    RectTransform* b = Row("b", 60);
    RectTransform* c = Row("c", 30);
    RectTransform* d = Row("d", 20);
    RectTransform* e = Row("e", 50);
    Canvas::ForceUpdateCanvases();
    ExpectRect(a->screenRect(), {30, 895, 138, 40});
    ExpectRect(b->screenRect(), {30, 831, 138, 60});
    ExpectRect(c->screenRect(), {30, 797, 138, 30});
    // The second column starts again from the top: 935 - 20 = 915.
    ExpectRect(d->screenRect(), {30 + 138 + 4, 915, 138, 20});
    ExpectRect(e->screenRect(), {30 + 138 + 4, 861, 138, 50});
    // The first column needs 148 and the second only 84, so 148 is asked for.
    EXPECT_FLOAT_EQ(group->LayoutPreferred(Axis::Vertical), 5 + 40 + 4 + 60 + 4 + 30 + 5);
    group->SetColumns(1);
    Canvas::ForceUpdateCanvases();
    // In a single column the last row lies under all four others and four gaps, and gets the full
    // width back.
    ExpectRect(e->screenRect(), {30, 935 - 40 - 60 - 30 - 20 - 4 * 4 - 50, 280, 50});
}

TEST_F(VerticalLayoutGroupTest, ARowAddedAtRunTimeIsPlacedByTheNextFrame) {
    Row("a", 40);
    Frame();
    // Added after a frame has already laid out the list, so the new child itself has to cause
    // another layout.
    RectTransform* b = Row("b", 40);
    Frame();
    ExpectRect(b->screenRect(), {30, 935 - 40 - 4 - 40, 280, 40});
}

}  // namespace
