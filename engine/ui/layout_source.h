#pragma once
// A component that has an opinion on its object's size in a layout group.
// Each value is in local units; a negative value means no opinion. Where several
// components answer, the highest priority with an opinion wins, then the largest value.
#include "engine/ui/rect_transform.h"

namespace engine::ui {

class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    virtual float LayoutMin(Axis axis) const = 0;
    virtual float LayoutPreferred(Axis axis) const = 0;
    virtual float LayoutFlexible(Axis axis) const = 0;
    virtual int LayoutPriority() const { return 0; }
};

}  // namespace engine::ui
