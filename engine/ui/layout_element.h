#pragma once
// Sizes a layout group should give this object, overriding what its graphics
// ask for; or, with ignoreLayout, leaves it out of its parent's layout entirely.
// -1 leaves a value to the object's other components.
#include "engine/core/component.h"
#include "engine/ui/layout_source.h"

namespace engine::ui {

class LayoutElement : public Component, public ILayoutSource {
public:
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool on) { ignoreLayout_ = on; }
    void SetMinSize(float width, float height) { min_ = {width, height}; }
    void SetPreferredSize(float width, float height) { preferred_ = {width, height}; }
    void SetFlexibleSize(float width, float height) { flexible_ = {width, height}; }
    void SetLayoutPriority(int priority) { priority_ = priority; }

    float LayoutMin(Axis axis) const override { return min_[static_cast<int>(axis)]; }
    float LayoutPreferred(Axis axis) const override { return preferred_[static_cast<int>(axis)]; }
    float LayoutFlexible(Axis axis) const override { return flexible_[static_cast<int>(axis)]; }
    int LayoutPriority() const override { return priority_; }

private:
    bool ignoreLayout_ = false;
    glm::vec2 min_{-1.f}, preferred_{-1.f}, flexible_{-1.f};
    int priority_ = 1;
};

// What the components of an object ask of a layout group, resolved.
namespace LayoutUtility {
float GetMinSize(const GameObject& go, Axis axis);
// Never below the minimum.
float GetPreferredSize(const GameObject& go, Axis axis);
float GetFlexibleSize(const GameObject& go, Axis axis);
// An active child with a rectangle and no enabled LayoutElement that ignores layout.
bool TakesPartInLayout(const GameObject& go);
}  // namespace LayoutUtility

}  // namespace engine::ui
