/*
 * Keeps a list of enabled canvases and walks the trees below the root ones, either to lay them out
 * or to gather their graphics. The layout walk runs from a render hook and on demand, going from
 * parent to child because a child's placement needs its parent's rectangle. Gathering yields
 * graphics in drawing order, and hit testing reads that same list backwards, so what is drawn on
 * top is hit first. Both walks start from one sorted list of roots, re-sorted when marked dirty.
 */
#include "engine/ui/canvas_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/vertical_layout_group.h"

namespace engine::ui {
namespace {
// Ahead of the renderer's hooks, so the frame is drawn with this frame's layout.
constexpr int kCanvasPassPriority = -1000;

// Both walks return on a skipped object before visiting its children, so the whole subtree is left
// out.
bool Skipped(const GameObject& go) {
    return !go.activeInHierarchy() || go.IsBeingDestroyed();
}

}  // namespace

CanvasSystem::CanvasSystem(Engine& engine) : engine_(engine) {
    entries_.reserve(8);
    roots_.reserve(8);
    hook_ = engine_.AddHook(
        FramePhase::Render, [this](float) { UpdateCanvases(engine_.time().unscaledDeltaTime); },
        kCanvasPassPriority);
}

CanvasSystem::~CanvasSystem() {
    engine_.RemoveHook(hook_);
}

CanvasSystem& CanvasSystem::Current() {
    return Engine::Current().Service<CanvasSystem>();
}

void CanvasSystem::Register(Canvas* canvas) {
    // Registering twice keeps the first entry and its place among canvases of equal order.
    for (const Entry& e : entries_)
        if (e.canvas == canvas) return;
    entries_.push_back({canvas, ++nextSequence_});
    orderDirty_ = true;
}

void CanvasSystem::Unregister(Canvas* canvas) {
    // Entries whose canvas reference has become null are dropped along the way.
    std::erase_if(entries_, [&](const Entry& e) { return e.canvas == canvas || !e.canvas; });
}

// The returned list is a shared buffer that the next call refills, so callers must not hold on to
// it across one.
const std::vector<Canvas*>& CanvasSystem::rootCanvases() {
    if (orderDirty_) {
        std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
            // Null entries can still be present while sorting, so they compare as order 0 and are
            // filtered out below.
            const int oa = a.canvas ? a.canvas->sortingOrder() : 0;
            const int ob = b.canvas ? b.canvas->sortingOrder() : 0;
            // The sequence is unique per entry, so the order is fully determined even though
            // std::sort is not stable.
            return oa != ob ? oa < ob : a.sequence < b.sequence;
        });
        orderDirty_ = false;
    }
    roots_.clear();
    for (const Entry& e : entries_) {
        Canvas* c = e.canvas.get();
        if (c && c->isActiveAndEnabled() && !c->IsBeingDestroyed() && c->isRootCanvas())
            roots_.push_back(c);
    }
    return roots_;
}

void CanvasSystem::UpdateCanvases(float unscaledDelta) {
    for (Canvas* canvas : rootCanvases()) {
        // Refresh comes first because it sets the root's size and scale, from which the rectangles
        // below follow.
        canvas->Refresh();
        LayoutNode(canvas->transform(), Rect{}, unscaledDelta);
    }
}

void CanvasSystem::LayoutNode(Transform& t, const Rect& parentRect, float unscaledDelta) {
    GameObject& go = t.gameObject();
    if (Skipped(go)) return;
    Rect own{};
    if (RectTransform* rt = RectTransform::Of(go)) {
        // The placement is updated before the rectangle is read, so children get this pass's
        // values. An object without a RectTransform hands its children an empty rectangle.
        rt->UpdatePlacement(parentRect);
        own = rt->RectIn(parentRect);
    }
    for (size_t i = 0; i < go.componentCount(); ++i) {
        Component* c = go.componentAt(i);
        if (!c->isActiveAndEnabled()) continue;
        if (auto* s = dynamic_cast<Selectable*>(c)) s->RefreshVisual(unscaledDelta);
        // Children are arranged before the recursion below, so their own placement and layout
        // start from what the group decided.
        if (auto* group = dynamic_cast<VerticalLayoutGroup*>(c)) group->ArrangeChildren(own);
    }
    for (Transform* child = t.firstChild(); child; child = child->nextSibling())
        LayoutNode(*child, own, unscaledDelta);
}

void CanvasSystem::CollectGraphics(std::vector<UiDrawItem>& out) {
    out.clear();
    for (Canvas* canvas : rootCanvases()) CollectNode(canvas->transform(), {}, *canvas, out);
}

void CanvasSystem::CollectNode(const Transform& t, GroupState state, const Canvas& canvas,
                               std::vector<UiDrawItem>& out) {
    const GameObject& go = t.gameObject();
    if (Skipped(go)) return;
    // The state is passed by value, so a group affects its own object and subtree but not its
    // siblings.
    state = CanvasGroup::Apply(state, go);
    for (size_t i = 0; i < go.componentCount(); ++i) {
        auto* g = dynamic_cast<Graphic*>(go.componentAt(i));
        if (g && g->isActiveAndEnabled())
            out.push_back({g, &canvas, state.alpha, state.interactable, state.blocksRaycasts});
    }
    for (const Transform* child = t.firstChild(); child; child = child->nextSibling())
        CollectNode(*child, state, canvas, out);
}

UiHit CanvasSystem::Raycast(glm::vec2 screenPoint) {
    CollectGraphics(scratch_);
    for (auto it = scratch_.rbegin(); it != scratch_.rend(); ++it) {
        if (!it->blocksRaycasts || !it->graphic->raycastTarget()) continue;
        // A graphic under a non-interactable group is still returned, with the flag false, so it
        // hides what lies below it from the pointer.
        if (it->graphic->rectTransform().ContainsScreenPoint(screenPoint))
            return UiHit{it->graphic, it->interactable};
    }
    return UiHit{};
}

}  // namespace engine::ui
