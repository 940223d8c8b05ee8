/*
 * Combines the enabled canvas groups that affect an object into one alpha and two switches. It can
 * be done one object at a time while walking down a tree, with the parent's result passed in, or
 * from a single object by walking up to the root. Both ways must give the same answer, so a change
 * to one rule belongs in both.
 */
#include "engine/ui/canvas_group.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"

namespace engine::ui {

void CanvasGroup::SetAlpha(float alpha) {
    // NaN becomes 0 here, since it would otherwise spread through the alpha products of the whole
    // subtree.
    alpha_ = std::isnan(alpha) ? 0.f : Mathf::Clamp01(alpha);
}

GroupState CanvasGroup::Apply(GroupState s, const GameObject& go) {
    // The same rule as Resolve: one group that ignores its parents cuts every group above.
    for (size_t i = 0; i < go.componentCount(); ++i) {
        const auto* g = dynamic_cast<const CanvasGroup*>(go.componentAt(i));
        // The reset has its own pass so that component order does not matter: with 0.5 inherited
        // and groups of 0.8 and 0.5, the result is 0.2, or 0.4 if either ignores its parents.
        if (g && g->isActiveAndEnabled() && g->ignoreParentGroups_) s = GroupState{};
    }
    for (size_t i = 0; i < go.componentCount(); ++i) {
        const auto* g = dynamic_cast<const CanvasGroup*>(go.componentAt(i));
        if (!g || !g->isActiveAndEnabled()) continue;
        s.alpha *= g->alpha_;
        s.interactable = s.interactable && g->interactable_;
        s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts_;
    }
    return s;
}

GroupState CanvasGroup::Resolve(const GameObject& go) {
    // Walks up and stops at the first group that ignores its parents.
    GroupState s;
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        const GameObject& at = t->gameObject();
        bool stop = false;
        for (size_t i = 0; i < at.componentCount(); ++i) {
            const auto* g = dynamic_cast<const CanvasGroup*>(at.componentAt(i));
            if (!g || !g->isActiveAndEnabled()) continue;
            s.alpha *= g->alpha_;
            s.interactable = s.interactable && g->interactable_;
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts_;
            // The flag is acted on after the loop, because the other groups on this object still
            // count.
            stop = stop || g->ignoreParentGroups_;
        }
        if (stop) break;
    }
    return s;
}

}  // namespace engine::ui
