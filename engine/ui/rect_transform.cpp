/*
 * Converts between anchored placement and the Transform's local position. Getters that depend on
 * position and most setters first call TakeOutsideMove, which turns a move made elsewhere into a
 * new anchoredPosition_. Setters then change their fields and end in Place, which writes the
 * Transform and records what it wrote in placedLocal_ and placedReference_. The outside move must
 * be taken in before Place runs, or Place would overwrite it with the old position. Sizes are not
 * stored but worked out from the parent's rectangle on each request.
 */
#include "engine/ui/rect_transform.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine::ui {
namespace {

glm::vec2 Size(const Rect& r) {
    return {r.width, r.height};
}
glm::vec2 Min(const Rect& r) {
    return {r.x, r.y};
}

}  // namespace

RectTransform& RectTransform::Ensure(GameObject& go) {
    if (RectTransform* rt = go.GetComponent<RectTransform>()) return *rt;
    return *go.AddComponent<RectTransform>();
}

glm::vec2 RectTransform::anchoredPosition() const {
    TakeOutsideMove(placedReference_);
    return anchoredPosition_;
}

glm::vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - sizeDelta_ * pivot_;
}

glm::vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta_ * (glm::vec2(1.f) - pivot_);
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
    TakeOutsideMove(placedReference_);
    anchorMin_ = v;
    Reanchor();
}

void RectTransform::SetAnchorMax(glm::vec2 v) {
    TakeOutsideMove(placedReference_);
    anchorMax_ = v;
    Reanchor();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    TakeOutsideMove(placedReference_);
    anchorMin_ = min;
    anchorMax_ = max;
    Reanchor();
}

void RectTransform::SetPivot(glm::vec2 v) {
    TakeOutsideMove(placedReference_);
    pivot_ = v;
    Reanchor();
}

void RectTransform::SetSizeDelta(glm::vec2 v) {
    TakeOutsideMove(placedReference_);
    sizeDelta_ = v;
    Reanchor();
}

// Takes in no outside move first, since the new value replaces whatever position was there.
void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    anchoredPosition_ = v;
    Reanchor();
}

// Moves the lower left corner and holds the upper right. With pivot 0.5, position 0 and size delta
// 100, going from -50 to -30 shifts by 20: the size delta becomes 80 and the position 10, so
// offsetMax stays 50. The offsetMin call has already taken in any outside move.
void RectTransform::SetOffsetMin(glm::vec2 v) {
    const glm::vec2 shift = v - offsetMin();
    sizeDelta_ -= shift;
    anchoredPosition_ += shift * (glm::vec2(1.f) - pivot_);
    Reanchor();
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
    const glm::vec2 shift = v - offsetMax();
    sizeDelta_ += shift;
    // The pivot's share of the growth goes to the position, which keeps offsetMin where it was.
    anchoredPosition_ += shift * pivot_;
    Reanchor();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    TakeOutsideMove(placedReference_);
    const int i = static_cast<int>(axis);
    const Rect parent = ParentRect();
    // Anchors 0.25 to 0.75 in a parent 400 wide span 200, so a size of 300 needs a size delta of
    // 100.
    sizeDelta_[i] = size - Size(parent)[i] * (anchorMax_[i] - anchorMin_[i]);
    Place(parent);
}

// The caller's position wins over any outside move, and using its parentRect avoids a walk up the
// parents.
void RectTransform::SetPlacement(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 sizeDelta,
                                 glm::vec2 anchoredPosition, const Rect& parentRect) {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    sizeDelta_ = sizeDelta;
    anchoredPosition_ = anchoredPosition;
    Place(parentRect);
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
    const glm::vec2 size = Size(parentRect) * (anchorMax_ - anchorMin_) + sizeDelta_;
    // The pivot is the local origin, so width 100 with pivot 0.5 starts at x = -50.
    return Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// Recursive through rect(): the walk goes on up until a parent has no RectTransform, so the cost
// grows with depth.
Rect RectTransform::ParentRect() const {
    const Transform* parent = transform().parent();
    if (!parent) return Rect{};
    const RectTransform* rt = Of(parent->gameObject());
    return rt ? rt->rect() : Rect{};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y, 0.f}), t.TransformPoint({r.x, r.y + r.height, 0.f}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0.f}),
            t.TransformPoint({r.x + r.width, r.y, 0.f})};
}

Rect RectTransform::screenRect() const {
    const auto c = GetWorldCorners();
    glm::vec2 lo(c[0]), hi(c[0]);
    for (const glm::vec3& p : c) {
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ContainsScreenPoint(glm::vec2 point) const {
    // Testing in local space lets the plain edge comparisons below hold for a rotated or scaled
    // rectangle.
    const glm::vec3 local = transform().InverseTransformPoint({point.x, point.y, 0.f});
    const Rect r = rect();
    // A zero scale gives no finite point, and NaN fails every comparison below.
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y &&
           local.y <= r.y + r.height;
}

void RectTransform::UpdatePlacement(const Rect& parentRect) {
    TakeOutsideMove(placedReference_);
    Place(parentRect);
}

// placedLocal_ starts at zero, so a Transform moved before waking, with no setter called, is read
// as an outside move and keeps its place.
void RectTransform::Awake() {
    std::vector<RectTransform*> all;
    gameObject().GetComponents(all);
    if (all.size() > 1 && all.front() != this)
        Log::Warning("{} has more than one RectTransform; only the first is used",
                     gameObject().ToString());
    // Set-up before waking may have happened under another parent.
    TakeOutsideMove(AnchorReference(ParentRect()));
    Place(ParentRect());
}

// The two cases are told apart by whether the local position still equals placedLocal_.
void RectTransform::OnTransformParentChanged() {
    // Local values kept: the anchored position stays and the rectangle moves with the
    // new parent. World position kept: the new local place is the anchored position.
    TakeOutsideMove(AnchorReference(ParentRect()));
    Place(ParentRect());
}

// The anchor point is where the pivot sits at anchored position zero. For a parent from x = -200
// with width 400, anchors 0 to 1 and pivot 0.5 give 0, while both anchors at 0 give -200.
glm::vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
    return Min(parentRect) + Size(parentRect) * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::TakeOutsideMove(glm::vec2 reference) const {
    const glm::vec2 local(transform().localPosition());
    // Compared exactly because placedLocal_ holds the same values Place handed to the Transform.
    // Only x and y count; a change in z is not a move here.
    if (local == placedLocal_) return;
    // A local x of 80 against a reference of 50 becomes an anchored x of 30.
    anchoredPosition_ = local - reference;
    placedLocal_ = local;
    placedReference_ = reference;
}

void RectTransform::Place(const Rect& parentRect) {
    const glm::vec2 reference = AnchorReference(parentRect);
    const glm::vec2 local = reference + anchoredPosition_;
    Transform& t = transform();
    // z is passed back unchanged, since anchors govern only x and y.
    t.SetLocalPosition({local.x, local.y, t.localPosition().z});
    placedLocal_ = local;
    placedReference_ = reference;
}

void RectTransform::Reanchor() {
    Place(ParentRect());
}

}  // namespace engine::ui
