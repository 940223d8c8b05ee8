/*
 * Derives a canvas's scale and size from the current screen and writes them to its transform, so
 * children can be laid out in canvas units. Enabling a canvas registers it with the canvas system,
 * makes sure the event system exists and refreshes once, so its size is right before the next
 * pass. Scale and size are computed on each call and not cached, so a screen change shows up at
 * the next refresh.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Canvas::SetSortingOrder(int order) {
    sortingOrder_ = order;
    // Root canvases are sorted lazily, so a new order takes effect when the list is next asked
    // for.
    if (CanvasSystem* s = Engine::Current().FindService<CanvasSystem>()) s->MarkOrderDirty();
}

void Canvas::SetMatchWidthOrHeight(float match) {
    match_ = Mathf::Clamp01(match);
}

float Canvas::scaleFactor() const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize)
        return constantScale_ > 0.f ? constantScale_ : 1.f;
    // The negated comparisons also catch NaN, which a plain <= 0 test would let through to the
    // logarithm.
    if (!(referenceResolution_.x > 0.f) || !(referenceResolution_.y > 0.f)) return 1.f;
    // Blending in log space keeps a screen twice as wide and half as high at scale 1 for match 0.5.
    const float logWidth = std::log2(static_cast<float>(Screen::width()) / referenceResolution_.x);
    const float logHeight =
        std::log2(static_cast<float>(Screen::height()) / referenceResolution_.y);
    // A 1600x300 screen against 800x600 gives logs of 1 and -1: match 0 yields scale 2, match 1
    // yields 0.5, and match 0.5 yields 1.
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, match_));
}

Rect Canvas::pixelRect() const {
    return Rect{0.f, 0.f, static_cast<float>(Screen::width()),
                static_cast<float>(Screen::height())};
}

// At scale 2 a 1600x300 screen is 800x150 units, so size times scale covers the screen again.
glm::vec2 Canvas::size() const {
    const Rect p = pixelRect();
    return glm::vec2(p.width, p.height) / scaleFactor();
}

bool Canvas::isRootCanvas() const {
    // Disabled canvases above are passed over, so a nested canvas becomes a root while those above
    // it are off.
    for (const Transform* t = transform().parent(); t; t = t->parent()) {
        const Canvas* c = t->gameObject().GetComponent<Canvas>();
        if (c && c->isActiveAndEnabled()) return false;
    }
    return true;
}

RectTransform& Canvas::rectTransform() {
    return RectTransform::Ensure(gameObject());
}

void Canvas::Refresh() {
    if (!isRootCanvas()) return;
    const float scale = scaleFactor();
    const Rect p = pixelRect();
    transform().SetLocalScale(glm::vec3(scale));
    transform().SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    // Centred on the screen with its pivot in the middle; children measure from there.
    RectTransform& rt = rectTransform();
    // The pivot is set before the placement, whose position is the screen centre and so assumes a
    // middle pivot.
    if (rt.pivot() != glm::vec2(0.5f)) rt.SetPivot(glm::vec2(0.5f));
    rt.SetPlacement(glm::vec2(0.f), glm::vec2(0.f), size(),
                    glm::vec2(p.x + p.width * 0.5f, p.y + p.height * 0.5f), Rect{});
}

void Canvas::ForceUpdateCanvases() {
    CanvasSystem::Current().UpdateCanvases(0.f);
}

void Canvas::Awake() {
    RectTransform::Ensure(gameObject());
}

void Canvas::OnEnable() {
    CanvasSystem::Current().Register(this);
    EventSystem::Current();  // a canvas is what makes the UI take the pointer
    Refresh();
}

void Canvas::OnDisable() {
    if (CanvasSystem* s = Engine::Current().FindService<CanvasSystem>()) s->Unregister(this);
}

}  // namespace engine::ui
