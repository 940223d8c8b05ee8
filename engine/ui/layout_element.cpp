/*
 * Answers what size an object asks of a layout group by polling its enabled ILayoutSource
 * components. Resolve does this for one axis and one property at a time, so a LayoutElement may
 * decide the minimum while an Image decides the preferred size. TakesPartInLayout is a separate
 * test that the size queries do not make themselves.
 */
#include "engine/ui/layout_element.h"

#include "engine/core/game_object.h"

namespace engine::ui {
namespace LayoutUtility {
namespace {

enum class Property { Min, Preferred, Flexible };

float Resolve(const GameObject& go, Axis axis, Property property) {
    float best = 0.f;
    int bestPriority = -2147483647;
    for (size_t i = 0; i < go.componentCount(); ++i) {
        const Component* c = go.componentAt(i);
        const auto* source = dynamic_cast<const ILayoutSource*>(c);
        if (!source || !c->isActiveAndEnabled()) continue;
        const int priority = source->LayoutPriority();
        if (priority < bestPriority) continue;
        const float v = property == Property::Min         ? source->LayoutMin(axis)
                        : property == Property::Preferred ? source->LayoutPreferred(axis)
                                                          : source->LayoutFlexible(axis);
        // Skipping here leaves bestPriority alone, so a silent component does not block lower
        // ones: a LayoutElement of priority 1 answering -1 still lets an Image of priority 0
        // answer 64. The negated test also skips NaN.
        if (!(v >= 0.f)) continue;  // no opinion
        if (priority > bestPriority) {
            best = v;
            bestPriority = priority;
        } else if (v > best) {
            best = v;
        }
    }
    return best;
}

}  // namespace

float GetMinSize(const GameObject& go, Axis axis) {
    return Resolve(go, axis, Property::Min);
}

float GetPreferredSize(const GameObject& go, Axis axis) {
    const float min = Resolve(go, axis, Property::Min);
    const float preferred = Resolve(go, axis, Property::Preferred);
    // The two values can come from different components, so a minimum of 50 with a preferred 30
    // gives 50.
    return preferred > min ? preferred : min;
}

float GetFlexibleSize(const GameObject& go, Axis axis) {
    return Resolve(go, axis, Property::Flexible);
}

bool TakesPartInLayout(const GameObject& go) {
    if (!go.activeInHierarchy() || go.IsBeingDestroyed()) return false;
    if (!go.GetComponent<RectTransform>()) return false;
    for (size_t i = 0; i < go.componentCount(); ++i) {
        const auto* e = dynamic_cast<const LayoutElement*>(go.componentAt(i));
        if (e && e->isActiveAndEnabled() && e->ignoreLayout()) return false;
    }
    return true;
}

}  // namespace LayoutUtility
}  // namespace engine::ui
