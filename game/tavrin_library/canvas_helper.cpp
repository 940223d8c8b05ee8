/*
 * Each helper fits its own safe-area child, while the last seen screen values and the list of
 * helpers are shared by all. The first live helper compares the screen with those values in
 * Update, stores what changed, and then raises an event or has every live helper refit its child.
 * Awake must run before the others, because it fills the list and finds the rectangles they use.
 */
#include "game/tavrin_library/canvas_helper.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/safe_area.h"

namespace TavrinLibrary::Helpers {

namespace {

glm::vec2 SizeOf(const engine::ui::RectTransform* rect) {
    if (!rect) return glm::vec2(0.f);
    const engine::Rect r = rect->rect();
    return {r.width, r.height};
}

}  // namespace

std::vector<CanvasHelper*> CanvasHelper::helpers() {
    std::vector<CanvasHelper*> live;
    for (const auto& h : helpers_)
        if (CanvasHelper* helper = h.get()) live.push_back(helper);
    return live;
}

glm::vec2 CanvasHelper::ScreenResolution() {
    return {static_cast<float>(engine::Screen::width()),
            static_cast<float>(engine::Screen::height())};
}

glm::vec2 CanvasHelper::SafeAreaSize() {
    const engine::Rect r = engine::Screen::safeArea();
    return {r.width, r.height};
}

bool CanvasHelper::SafeAreaDiffers(glm::vec2 size) {
    const glm::vec2 d = size - lastSafeArea;
    // Compares squared lengths to avoid a root: 1e-10 is 0.00001 squared, so smaller differences
    // count as no change.
    return d.x * d.x + d.y * d.y >= 1e-10f;
}

void CanvasHelper::Awake() {
    // Helpers of an engine that is gone never said goodbye; drop them first.
    std::erase_if(helpers_, [](const engine::Ref<CanvasHelper>& h) { return !h; });
    // Keeps a helper from being listed twice if Awake runs again.
    if (std::none_of(helpers_.begin(), helpers_.end(),
                     [this](const engine::Ref<CanvasHelper>& h) { return h.get() == this; }))
        helpers_.push_back(this);

    canvas_ = GetComponent<engine::ui::Canvas>();
    rectTransform_ =
        canvas_ ? &canvas_->rectTransform() : engine::ui::RectTransform::Of(gameObject());
    engine::Transform* child = transform().Find("SafeArea");
    safeAreaTransform_ = child ? engine::ui::RectTransform::Of(child->gameObject()) : nullptr;

    // Later helpers leave the shared values alone; recording them again could hide a change the
    // watching helper has yet to announce.
    if (!screenChangeVarsInitialized) {
        lastOrientation = engine::Screen::orientation();
        lastResolution = ScreenResolution();
        lastSafeArea = SafeAreaSize();
        screenChangeVarsInitialized = true;
    }
}

void CanvasHelper::Start() {
    ApplySafeArea();
}

void CanvasHelper::ApplySafeArea() {
    engine::ui::RectTransform* child = safeAreaTransform_.get();
    if (!child) return;
    const engine::ui::Canvas* c = canvas_.get();
    // Without a canvas the whole screen stands in for its pixel area.
    const engine::Rect pixels =
        c ? c->pixelRect() : engine::Rect{0.f, 0.f, ScreenResolution().x, ScreenResolution().y};
    const engine::ui::AnchorRange a =
        engine::ui::SafeAreaAnchors(engine::Screen::safeArea(), pixels);
    child->SetAnchors(a.min, a.max);
}

CanvasHelper* CanvasHelper::First() {
    for (const auto& h : helpers_)
        if (CanvasHelper* helper = h.get()) return helper;
    return nullptr;
}

void CanvasHelper::Update() {
    // When the first helper goes, the next in the list takes over the watch at its own Update.
    if (First() != this) return;
    // Handheld screens are checked for turns and safe-area changes, others for size alone, so
    // onResolutionChange is not raised from here on a handheld.
    if (engine::Screen::isHandheld()) {
        if (engine::Screen::orientation() != lastOrientation) OrientationChanged();
        if (SafeAreaDiffers(SafeAreaSize())) SafeAreaChanged();
    } else if (ScreenResolution() != lastResolution) {
        ResolutionChanged();
    }
}

void CanvasHelper::OrientationChanged() {
    lastOrientation = engine::Screen::orientation();
    lastResolution = ScreenResolution();
    isLandscape_ = lastOrientation == engine::ScreenOrientation::LandscapeLeft ||
                   lastOrientation == engine::ScreenOrientation::LandscapeRight;
    onOrientationChange.Raise();
}

void CanvasHelper::SafeAreaChanged() {
    const glm::vec2 size = SafeAreaSize();
    if (!SafeAreaDiffers(size)) return;
    // Stored before the helpers refit, so a second call with the same size stops at the test
    // above.
    lastSafeArea = size;
    // Going by index stays valid even if the list grows during the loop.
    for (size_t i = 0; i < helpers_.size(); ++i)
        if (CanvasHelper* helper = helpers_[i].get()) helper->ApplySafeArea();
}

void CanvasHelper::ResolutionChanged() {
    const glm::vec2 resolution = ScreenResolution();
    if (resolution == lastResolution) return;
    // Stored before the event, so listeners that read lastResolution see the new size.
    lastResolution = resolution;
    // A size of 1920 by 1080 is landscape; a square one is not.
    isLandscape_ = resolution.x > resolution.y;
    onResolutionChange.Raise();
}

void CanvasHelper::OnDestroy() {
    // Erasing keeps the order of the rest, on which the choice of the first helper depends.
    std::erase_if(helpers_,
                  [this](const engine::Ref<CanvasHelper>& h) { return !h || h.get() == this; });
}

glm::vec2 CanvasHelper::GetCanvasSize() {
    CanvasHelper* first = First();
    return first ? SizeOf(first->rectTransform()) : glm::vec2(0.f);
}

glm::vec2 CanvasHelper::GetSafeAreaSize() {
    for (const auto& h : helpers_)
        if (CanvasHelper* helper = h.get())
            if (engine::ui::RectTransform* safe = helper->safeAreaTransform()) return SizeOf(safe);
    return GetCanvasSize();
}

}  // namespace TavrinLibrary::Helpers
