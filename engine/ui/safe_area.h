#pragma once
// Fitting a canvas child to the part of the screen not covered by notches and
// rounded corners.
#include <glm/vec2.hpp>

#include "engine/core/screen.h"

namespace engine::ui {

class Canvas;
class RectTransform;

struct AnchorRange {
    glm::vec2 min{0.f};
    glm::vec2 max{1.f};
};

// Anchors that make a direct child of a canvas covering `pixelRect` span the
// pixel area `safeArea`. A canvas with no size gives the whole range.
AnchorRange SafeAreaAnchors(const Rect& safeArea, const Rect& pixelRect);

// Sets `child`'s anchors to the screen's present safe area on `canvas`; its offsets stay.
void ApplySafeArea(RectTransform& child, const Canvas& canvas);

}  // namespace engine::ui
