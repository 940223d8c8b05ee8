#pragma once
// A screen-space overlay canvas: the root of a UI tree, drawn over the 3D view.
// It sizes itself to the screen and scales its content so that layouts authored
// for a reference resolution fit any screen. Its world space is screen pixels.
// A canvas under another canvas is part of that one and does nothing of its own.
#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/screen.h"

namespace engine::ui {

class RectTransform;

class Canvas : public Component {
public:
    enum class ScaleMode {
        ConstantPixelSize,   // one canvas unit is scaleFactor pixels
        ScaleWithScreenSize  // scaled between width and height fit of the reference resolution
    };

    // Higher draws on top and takes the pointer first.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    ScaleMode scaleMode() const { return scaleMode_; }
    void SetScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    glm::vec2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(glm::vec2 resolution) { referenceResolution_ = resolution; }
    // 0 fits the reference width, 1 its height, between blends the two (geometrically).
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    // The factor used in ConstantPixelSize mode.
    void SetConstantScaleFactor(float factor) { constantScale_ = factor; }

    // Pixels per canvas unit on the current screen.
    float scaleFactor() const;
    // The screen area the canvas covers, in pixels.
    Rect pixelRect() const;
    // The canvas's own size in canvas units.
    glm::vec2 size() const;

    bool isRootCanvas() const;
    RectTransform& rectTransform();

    // Sizes and places the root canvas for the current screen (the canvas pass does it every
    // frame).
    void Refresh();
    // Runs the canvas pass now: scales, placements, layout groups and control visuals.
    static void ForceUpdateCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasSystem;
    int sortingOrder_ = 0;
    ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
    glm::vec2 referenceResolution_{800.f, 600.f};
    float match_ = 0.f;
    float constantScale_ = 1.f;
    uint64_t enableSequence_ = 0;  // ties in sorting order go by enabling order
};

}  // namespace engine::ui
