#pragma once
// Something a canvas draws: a colour, and whether it takes the pointer.
// Controls tint a graphic (a button's pressed shade) through a separate tint,
// so game code that sets the colour and a control that tints it never fight.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/ui/layout_source.h"

namespace engine::ui {

class Canvas;
class RectTransform;

class Graphic : public Component, public ILayoutSource {
public:
    const glm::vec4& color() const { return color_; }
    void SetColor(const glm::vec4& rgba) { color_ = rgba; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }

    // Takes part in UI hit testing (the topmost such graphic under the pointer gets it).
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    const glm::vec4& tint() const { return tint_; }
    void SetTint(const glm::vec4& rgba) { tint_ = rgba; }
    // What the renderer multiplies the picture by (before canvas-group alpha).
    glm::vec4 drawColor() const { return color_ * tint_; }

    RectTransform& rectTransform();
    // The nearest canvas above, or null when the graphic is not on one.
    Canvas* canvas() const;

    // A bare graphic has no size of its own to ask for.
    float LayoutMin(Axis) const override { return -1.f; }
    float LayoutPreferred(Axis) const override { return -1.f; }
    float LayoutFlexible(Axis) const override { return -1.f; }

    void Awake() override;

private:
    glm::vec4 color_{1.f};
    glm::vec4 tint_{1.f};
    bool raycastTarget_ = true;
};

}  // namespace engine::ui
