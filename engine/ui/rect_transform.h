#pragma once
// The rectangle of a UI object, kept beside its Transform. The rectangle sits in
// its parent's rectangle by anchors (fractions of the parent's size), a pivot
// (fraction of its own size), an anchored position (the pivot's offset from the
// anchor point) and a size delta (its size beyond the span of the anchors).
//
// The anchored position is the truth and the Transform's local x, y follow it,
// so a parent that changes size carries its children along. When something else
// moves the Transform (a tween, SetPosition), the next read takes the new place
// in as the anchored position. Under an overlay canvas world space is screen pixels.
#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/screen.h"

namespace engine::ui {

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectTransform : public Component {
public:
    // The object's RectTransform, added when it has none.
    static RectTransform& Ensure(GameObject& go);
    static RectTransform* Of(const GameObject& go) { return go.GetComponent<RectTransform>(); }

    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    glm::vec2 anchoredPosition() const;
    // Corner offsets from the anchors: lower left and upper right.
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;

    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);
    void SetAnchoredPosition(glm::vec2 v);
    void SetOffsetMin(glm::vec2 v);
    void SetOffsetMax(glm::vec2 v);
    // Makes the size along `axis` equal `size` whatever the anchors span.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Everything at once, for layout groups that drive their children.
    void SetPlacement(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 sizeDelta,
                      glm::vec2 anchoredPosition, const Rect& parentRect);

    // Own rectangle in local units (canvas units under a canvas), the pivot at the origin.
    Rect rect() const { return RectIn(ParentRect()); }
    Rect RectIn(const Rect& parentRect) const;
    // The parent's rectangle, or an empty one at the origin when the parent has none.
    Rect ParentRect() const;

    // World corners: bottom left, top left, top right, bottom right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // Bounding box of the world corners (screen pixels under an overlay canvas).
    Rect screenRect() const;
    // Whether a screen point falls inside the rectangle, rotation and scale included.
    bool ContainsScreenPoint(glm::vec2 point) const;

    // Takes in outside moves and re-places the Transform in `parentRect`; the layout pass calls it.
    void UpdatePlacement(const Rect& parentRect);

    void Awake() override;
    void OnTransformParentChanged() override;

private:
    glm::vec2 AnchorReference(const Rect& parentRect) const;
    // Reads a Transform moved by someone else as a new anchored position, measured from
    // `reference`.
    void TakeOutsideMove(glm::vec2 reference) const;
    void Place(const Rect& parentRect);
    void Reanchor();

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.f};
    mutable glm::vec2 anchoredPosition_{0.f};
    // What this component last wrote to the Transform and the anchor point it used.
    mutable glm::vec2 placedLocal_{0.f};
    mutable glm::vec2 placedReference_{0.f};
};

}  // namespace engine::ui
