#pragma once
// Keeps a canvas's "SafeArea" child inside the screen's safe area, and tells the game when the
// screen turns or changes size. Every live helper is listed; only the first one watches the
// screen, so each change is announced once however many canvases there are.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace TavrinLibrary::Helpers {

class CanvasHelper : public engine::Component {
public:
    static inline engine::Event<> onOrientationChange;
    static inline engine::Event<> onResolutionChange;
    // The screen values last seen, recorded by the first helper ever made; clear the flag to
    // have the next helper record them afresh.
    static inline bool screenChangeVarsInitialized = false;
    static inline engine::ScreenOrientation lastOrientation = engine::ScreenOrientation::Portrait;
    static inline glm::vec2 lastResolution{0.f};
    static inline glm::vec2 lastSafeArea{0.f};

    static bool isLandscape() { return isLandscape_; }
    // Every live helper, in creation order.
    static std::vector<CanvasHelper*> helpers();

    engine::ui::Canvas* canvas() const { return canvas_.get(); }
    engine::ui::RectTransform* rectTransform() const { return rectTransform_.get(); }
    // The direct child named "SafeArea", when it has a rectangle.
    engine::ui::RectTransform* safeAreaTransform() const { return safeAreaTransform_.get(); }

    // Anchors the safe-area child to the screen's safe area on this canvas.
    void ApplySafeArea();
    // The first helper's canvas size; (0, 0) with no helper.
    static glm::vec2 GetCanvasSize();
    // The safe-area child's size of the first helper that has one, else GetCanvasSize().
    static glm::vec2 GetSafeAreaSize();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static CanvasHelper* First();
    static void OrientationChanged();
    static void SafeAreaChanged();
    static void ResolutionChanged();
    static bool SafeAreaDiffers(glm::vec2 size);
    static glm::vec2 ScreenResolution();
    static glm::vec2 SafeAreaSize();

    static inline bool isLandscape_ = false;
    static inline std::vector<engine::Ref<CanvasHelper>> helpers_;

    engine::Ref<engine::ui::Canvas> canvas_;
    engine::Ref<engine::ui::RectTransform> rectTransform_;
    engine::Ref<engine::ui::RectTransform> safeAreaTransform_;
};

}  // namespace TavrinLibrary::Helpers
