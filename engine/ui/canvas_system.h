#pragma once
// Keeps the enabled canvases and runs the canvas pass: each root canvas is sized
// for the screen, every rectangle below it is re-placed in its parent (taking in
// outside moves), layout groups arrange their children, and controls refresh
// their tint. The pass runs before the renderer each frame, before the event
// system tests a pointer event, and on Canvas::ForceUpdateCanvases().
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas_group.h"

namespace engine::ui {

class Canvas;
class Graphic;

// One graphic to draw, in drawing order (bottom first).
struct UiDrawItem {
    Graphic* graphic = nullptr;
    const Canvas* canvas = nullptr;
    float groupAlpha = 1.f;  // canvas groups above, multiplied
    bool interactable = true;
    bool blocksRaycasts = true;
};

struct UiHit {
    Graphic* graphic = nullptr;
    bool interactable = false;  // the canvas groups above let it take pointer events
    explicit operator bool() const { return graphic != nullptr; }
};

class CanvasSystem {
public:
    explicit CanvasSystem(Engine& engine);
    ~CanvasSystem();
    CanvasSystem(const CanvasSystem&) = delete;
    CanvasSystem& operator=(const CanvasSystem&) = delete;

    static CanvasSystem& Current();

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    void MarkOrderDirty() { orderDirty_ = true; }

    // Enabled root canvases, lowest sorting order first (ties: first enabled first).
    const std::vector<Canvas*>& rootCanvases();

    // The canvas pass; `unscaledDelta` advances control tint fades.
    void UpdateCanvases(float unscaledDelta);

    // Every enabled graphic on an active object under a root canvas, bottom first:
    // canvases by sorting order, then hierarchy order (a child over its parent,
    // a later sibling over an earlier one). `out` is cleared first.
    void CollectGraphics(std::vector<UiDrawItem>& out);

    // The topmost raycast target under a screen point whose canvas groups block raycasts.
    UiHit Raycast(glm::vec2 screenPoint);

private:
    struct Entry {
        Ref<Canvas> canvas;
        uint64_t sequence;
    };
    void LayoutNode(Transform& t, const Rect& parentRect, float unscaledDelta);
    void CollectNode(const Transform& t, GroupState state, const Canvas& canvas,
                     std::vector<UiDrawItem>& out);

    Engine& engine_;
    HookId hook_;
    std::vector<Entry> entries_;
    std::vector<Canvas*> roots_;
    std::vector<UiDrawItem> scratch_;
    uint64_t nextSequence_ = 0;
    bool orderDirty_ = false;
};

}  // namespace engine::ui
