/*
 * Works out where an image is drawn and how much of it shows. GetDrawingRect takes the
 * RectTransform's rectangle and may shrink it to the sprite's proportions; GetFilledPart then cuts
 * that result by fill origin and amount. The fill setters keep their values in range, so the
 * cutting code does not check them again.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Image::SetFillMethod(FillMethod method) {
    fillMethod_ = method;
    // Clamps the origin again for the new method: origin 3 under Radial360 becomes 1 under
    // Horizontal.
    SetFillOrigin(fillOrigin_);
}

void Image::SetFillOrigin(int origin) {
    const int count = fillMethod_ == FillMethod::Radial360 ? 4 : 2;
    fillOrigin_ = Mathf::Clamp(origin, 0, count - 1);
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.f : Mathf::Clamp01(amount);
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform& rt = rectTransform();
    // With the anchors together their span is zero, so the size delta alone is the size.
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta({sprite_->width(), sprite_->height()});
}

Rect Image::GetDrawingRect() {
    RectTransform& rt = rectTransform();
    Rect r = rt.rect();
    const bool keepsAspect = type_ == Type::Simple || type_ == Type::Filled;
    if (!preserveAspect_ || !keepsAspect || !sprite_ || !(sprite_->width() > 0.f) ||
        !(sprite_->height() > 0.f) || !(r.width > 0.f) || !(r.height > 0.f))
        return r;
    const float spriteRatio = sprite_->width() / sprite_->height();
    const float rectRatio = r.width / r.height;
    const glm::vec2 pivot = rt.pivot();
    if (spriteRatio > rectRatio) {
        // A 200 by 100 sprite in a 100 by 100 rectangle gets height 50; a pivot of 0.5 moves y up
        // by 25 to centre it.
        const float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        const float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

Image::FilledPart Image::GetFilledPart() {
    FilledPart part{GetDrawingRect(), Rect{0.f, 0.f, 1.f, 1.f}};
    if (type_ != Type::Filled || fillMethod_ == FillMethod::Radial360) return part;
    const float f = fillAmount_;
    Rect& r = part.rect;
    Rect& uv = part.uv;
    if (fillMethod_ == FillMethod::Horizontal) {
        // Width 200 filled to 0.25 from the right shows 50 units: x moves by 150, and uv starts at
        // 0.75 with width 0.25.
        const float shown = r.width * f;
        if (fillOrigin_ == Right) {
            r.x += r.width - shown;
            uv.x = 1.f - f;
        }
        r.width = shown;
        uv.width = f;
    } else {
        const float shown = r.height * f;
        if (fillOrigin_ == Top) {
            r.y += r.height - shown;
            uv.y = 1.f - f;
        }
        r.height = shown;
        uv.height = f;
    }
    return part;
}

float Image::LayoutPreferred(Axis axis) const {
    if (!sprite_) return 0.f;
    if (type_ == Type::Sliced) {
        // A sliced image asks only for room for its two borders along the axis.
        const glm::vec4& b = sprite_->border;
        return axis == Axis::Horizontal ? b.x + b.z : b.y + b.w;
    }
    return axis == Axis::Horizontal ? sprite_->width() : sprite_->height();
}

}  // namespace engine::ui
