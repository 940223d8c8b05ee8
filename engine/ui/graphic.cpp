/*
 * Ensures a graphic has a RectTransform on waking or when asked for it, and searches the parents
 * for its canvas on each call.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

RectTransform& Graphic::rectTransform() {
    return RectTransform::Ensure(gameObject());
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

void Graphic::Awake() {
    RectTransform::Ensure(gameObject());
}

}  // namespace engine::ui
