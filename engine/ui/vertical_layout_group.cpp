/*
 * Measures a stack of children and then places them. Totals combines what the children ask for,
 * per axis and per column, and answers the layout queries. ArrangeChildren divides the width into
 * columns, and ArrangeColumn uses the vertical totals to set cell heights before walking down the
 * children. Both walks skip the same children and number the rest alike; if they differed, a child
 * could be measured in one column and placed in another.
 */
#include "engine/ui/vertical_layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {
namespace {

int Index(Axis a) {
    return static_cast<int>(a);
}

}  // namespace

VerticalLayoutGroup::Sizes VerticalLayoutGroup::ChildSizes(const GameObject& child,
                                                           Axis axis) const {
    Sizes s;
    if (controls(axis)) {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // Without control the child's present size is both minimum and preferred, so its cell
        // never shrinks below it.
        s.min = s.preferred = RectTransform::Of(child)->sizeDelta()[Index(axis)];
    }
    // Forced expansion gives a weight of at least 1: a child with 0 gets 1, while one with 3 keeps
    // 3.
    if (expands(axis)) s.flexible = std::max(s.flexible, 1.f);
    return s;
}

int VerticalLayoutGroup::ChildCount() const {
    int count = 0;
    for (const Transform* t = transform().firstChild(); t; t = t->nextSibling())
        if (LayoutUtility::TakesPartInLayout(t->gameObject())) ++count;
    return count;
}

int VerticalLayoutGroup::PerColumn() const {
    const int count = ChildCount();
    // Rounds up, so 7 children in 3 columns go 3, 3 and 1. With 4 children it is 2 and 2, and the
    // last column stays empty.
    return columns_ > 1 ? (count + columns_ - 1) / columns_ : count;
}

VerticalLayoutGroup::Sizes VerticalLayoutGroup::Totals(Axis axis, int column) const {
    if (column < 0 && columns_ > 1) {
        // The tallest column, and the columns side by side.
        Sizes total;
        const float spacing = axis == Axis::Horizontal ? spacing_ : 0.f;
        for (int c = 0; c < columns_; ++c) {
            // The call passes a real column, so it takes the path below and recurses no further.
            const Sizes s = Totals(axis, c);
            if (axis == Axis::Horizontal) {
                const float pad = padding_.horizontal();
                // Each column's total already holds the full side padding, so it is taken off and
                // counted once, with the first column. Padding 10, spacing 5 and contents of 50
                // and 40 give 60, then 105.
                total.min += s.min - pad + (c > 0 ? spacing : pad);
                total.preferred += s.preferred - pad + (c > 0 ? spacing : pad);
                total.flexible += s.flexible;
            } else {
                total.min = std::max(total.min, s.min);
                total.preferred = std::max(total.preferred, s.preferred);
                total.flexible = std::max(total.flexible, s.flexible);
            }
        }
        return total;
    }
    const bool across = axis == Axis::Horizontal;  // the axis the children are not stacked on
    const float pad = across ? padding_.horizontal() : padding_.vertical();
    Sizes total{pad, pad, 0.f};
    // This is zero only when no child takes part, and then the division in the loop is never
    // reached.
    const int perColumn = PerColumn();
    int count = 0, index = 0;
    for (const Transform* t = transform().firstChild(); t; t = t->nextSibling()) {
        const GameObject& child = t->gameObject();
        if (!LayoutUtility::TakesPartInLayout(child)) continue;
        const int at = index++;
        if (column >= 0 && columns_ > 1 && at / perColumn != column) continue;
        const Sizes s = ChildSizes(child, axis);
        if (across) {
            total.min = std::max(total.min, s.min + pad);
            total.preferred = std::max(total.preferred, s.preferred + pad);
            total.flexible = std::max(total.flexible, s.flexible);
        } else {
            total.min += s.min + spacing_;
            total.preferred += s.preferred + spacing_;
            total.flexible += s.flexible;
        }
        ++count;
    }
    // Spacing was added after every child, so the last one comes off. An empty column keeps just
    // its padding.
    if (!across && count > 0) {
        total.min -= spacing_;
        total.preferred -= spacing_;
    }
    // Keeps preferred from falling below minimum, so the difference ArrangeColumn divides by is
    // not negative.
    total.preferred = std::max(total.preferred, total.min);
    return total;
}

void VerticalLayoutGroup::ArrangeChildren(const Rect& ownRect) {
    const float innerWidth = ownRect.width - padding_.horizontal();
    if (columns_ <= 1) {
        ArrangeColumn(ownRect, -1, padding_.left, innerWidth);
        return;
    }
    // An inner width of 320 with 3 columns and spacing 10 gives 100 each, starting 0, 110 and 220
    // past the left padding.
    const float width =
        (innerWidth - spacing_ * static_cast<float>(columns_ - 1)) / static_cast<float>(columns_);
    for (int c = 0; c < columns_; ++c)
        ArrangeColumn(ownRect, c, padding_.left + static_cast<float>(c) * (width + spacing_),
                      width);
}

void VerticalLayoutGroup::ArrangeColumn(const Rect& ownRect, int column, float left,
                                        float innerWidth) {
    const glm::vec2 align = AlignmentFromTopLeft(alignment_);  // y: 0 top, 1 bottom
    const Sizes along = Totals(Axis::Vertical, column);

    // Down the stack: shrink from preferred towards minimum when short of room,
    // share any room beyond preferred among the flexible children.
    const float height = ownRect.height;
    float y = padding_.top;
    float flexibleShare = 0.f;
    // The preferred total includes padding and spacing, so this is purely spare room. With no
    // flexible child, the whole stack shifts: 40 spare with middle alignment moves it down 20.
    const float surplus = height - along.preferred;
    if (surplus > 0.f) {
        if (along.flexible == 0.f)
            y = padding_.top + surplus * align.y;
        else
            flexibleShare = surplus / along.flexible;
    }
    float minToPreferred = 0.f;
    // A height of 150 between totals of 100 and 200 gives 0.5, so a child asking for 20 to 60 gets
    // 40. Below the minimum total it is 0, and the stack overflows instead of shrinking further.
    // The test above avoids dividing by zero.
    if (along.min != along.preferred)
        minToPreferred = Mathf::Clamp01((height - along.min) / (along.preferred - along.min));

    // A single column may reach the whole rectangle's width when flexible, as it always has.
    const float reach = column < 0 ? ownRect.width : innerWidth;
    const int perColumn = PerColumn();
    int index = 0;
    for (Transform* t = transform().firstChild(); t; t = t->nextSibling()) {
        GameObject& child = t->gameObject();
        if (!LayoutUtility::TakesPartInLayout(child)) continue;
        const int at = index++;
        if (column >= 0 && at / perColumn != column) continue;
        RectTransform& rt = *RectTransform::Of(child);
        glm::vec2 size = rt.sizeDelta();
        glm::vec2 pos;
        const glm::vec2 pivot = rt.pivot();

        // Across: as wide as asked, or the inner width when flexible, aligned in what is left.
        const Sizes w = ChildSizes(child, Axis::Horizontal);
        // With an inner width of 100, a child asking for 20 to 60 gets 60, or 100 if flexible. A
        // minimum above the inner width still wins, and the negative remainder then spreads the
        // overflow by alignment.
        const float cellWidth =
            Mathf::Clamp(innerWidth, w.min, w.flexible > 0.f ? reach : w.preferred);
        const float x = left + (innerWidth - cellWidth) * align.x;
        if (controlWidth_) {
            size.x = cellWidth;
            pos.x = x + cellWidth * pivot.x;
        } else {
            // The child keeps its own width and is aligned inside its cell; the pivot term turns
            // its left edge into a pivot position.
            pos.x = x + (cellWidth - size.x) * align.x + size.x * pivot.x;
        }

        const Sizes h = ChildSizes(child, Axis::Vertical);
        const float cellHeight =
            Mathf::LerpUnclamped(h.min, h.preferred, minToPreferred) + h.flexible * flexibleShare;
        if (controlHeight_) {
            size.y = cellHeight;
            // y counts down from the top while positions count up, hence the minus signs. At y =
            // 10, height 20 and pivot 0.5 the result is -20.
            pos.y = -y - cellHeight * (1.f - pivot.y);
        } else {
            pos.y = -(y + (cellHeight - size.y) * align.y) - size.y * (1.f - pivot.y);
        }
        // Advances by the cell, not the child's own height, so the stack matches the totals even
        // when heights are not controlled.
        y += cellHeight + spacing_;

        // Anchored to the top left corner, measured from there.
        rt.SetPlacement(glm::vec2(0.f, 1.f), glm::vec2(0.f, 1.f), size, pos, ownRect);
    }
}

}  // namespace engine::ui
