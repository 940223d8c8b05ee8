#pragma once
// Stacks the children that take part in layout from top to bottom inside the
// padding, with spacing between them. Along the other axis each child gets the
// width it asks for, or the whole inner width when it can stretch. With
// childControl* the group sets the children's sizes from what they ask for
// (minimum, preferred, flexible); otherwise it only places them. With more than one column
// the children fill the first column, then the next, as many to a column as it takes, and
// the columns share the inner width with spacing between them.
#include "engine/core/component.h"
#include "engine/ui/layout_source.h"
#include "engine/ui/text_anchor.h"

namespace engine::ui {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class VerticalLayoutGroup : public Component, public ILayoutSource {
public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& p) { padding_ = p; }
    float spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    TextAnchor childAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor a) { alignment_ = a; }
    bool childControlWidth() const { return controlWidth_; }
    bool childControlHeight() const { return controlHeight_; }
    void SetChildControlSize(bool width, bool height) {
        controlWidth_ = width;
        controlHeight_ = height;
    }
    bool childForceExpandWidth() const { return expandWidth_; }
    bool childForceExpandHeight() const { return expandHeight_; }
    void SetChildForceExpand(bool width, bool height) {
        expandWidth_ = width;
        expandHeight_ = height;
    }

    int columns() const { return columns_; }
    void SetColumns(int columns) { columns_ = columns > 1 ? columns : 1; }

    // Places and sizes the children inside `ownRect` (this object's rectangle).
    void ArrangeChildren(const Rect& ownRect);

    // What the group asks for: its children stacked, plus padding.
    float LayoutMin(Axis axis) const override { return Totals(axis).min; }
    float LayoutPreferred(Axis axis) const override { return Totals(axis).preferred; }
    float LayoutFlexible(Axis axis) const override { return Totals(axis).flexible; }

private:
    struct Sizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    Sizes ChildSizes(const GameObject& child, Axis axis) const;
    // Over the children of one column (every child when `column` is -1).
    Sizes Totals(Axis axis, int column = -1) const;
    int ChildCount() const;
    int PerColumn() const;
    void ArrangeColumn(const Rect& ownRect, int column, float left, float width);
    bool controls(Axis axis) const {
        return axis == Axis::Horizontal ? controlWidth_ : controlHeight_;
    }
    bool expands(Axis axis) const {
        return axis == Axis::Horizontal ? expandWidth_ : expandHeight_;
    }

    RectOffset padding_;
    float spacing_ = 0;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool controlWidth_ = true, controlHeight_ = true;
    bool expandWidth_ = true, expandHeight_ = true;
    int columns_ = 1;
};

}  // namespace engine::ui
