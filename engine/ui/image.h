#pragma once
// A picture (or a plain coloured panel when it has none) filling its rectangle.
// Filled images show only part of the picture, as progress bars and dials do.
#include "engine/core/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values per method.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { Radial360Bottom = 0, Radial360Right = 1, Radial360Top = 2, Radial360Left = 3 };

    const SpriteRef& sprite() const { return sprite_; }
    void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }

    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);  // kept within the method's origins
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1

    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }
    // Rounded corners for panels, in local units; 0 draws square corners.
    float cornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius) { cornerRadius_ = radius > 0.f ? radius : 0.f; }

    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();

    // The local rectangle the picture is drawn in: the whole rectangle, or with
    // preserveAspect the largest part of it with the sprite's proportions, placed by the pivot.
    Rect GetDrawingRect();

    // For horizontal and vertical fills: the shown part of the drawing rectangle,
    // and the matching part of the sprite as 0..1 coordinates. Radial fills are cut
    // by the renderer from fillOrigin, fillClockwise and fillAmount.
    struct FilledPart {
        Rect rect;
        Rect uv;
    };
    FilledPart GetFilledPart();

    float LayoutMin(Axis) const override { return 0.f; }
    float LayoutPreferred(Axis axis) const override;

private:
    SpriteRef sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.f;
    bool preserveAspect_ = false;
    float cornerRadius_ = 0.f;
};

}  // namespace engine::ui
