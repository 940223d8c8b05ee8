/*
 * Turns the safe area from pixels into fractions of the canvas's pixel size and sets them as a
 * child's anchors.
 */
#include "engine/ui/safe_area.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

AnchorRange SafeAreaAnchors(const Rect& safeArea, const Rect& pixelRect) {
    if (!(pixelRect.width > 0.f) || !(pixelRect.height > 0.f)) return AnchorRange{};
    // On a canvas 1000 wide, a safe area from x = 50 with width 900 gives anchors 0.05 to 0.95.
    return AnchorRange{
        {safeArea.x / pixelRect.width, safeArea.y / pixelRect.height},
        {(safeArea.x + safeArea.width) / pixelRect.width,
         (safeArea.y + safeArea.height) / pixelRect.height},
    };
}

void ApplySafeArea(RectTransform& child, const Canvas& canvas) {
    const AnchorRange a = SafeAreaAnchors(Screen::safeArea(), canvas.pixelRect());
    child.SetAnchors(a.min, a.max);
}

}  // namespace engine::ui
