#pragma once
// Pointer callbacks a component can take by implementing these interfaces. The
// event system sends each to the first object, from the one under the pointer
// up through its parents, that has an enabled component implementing it.
#include <glm/vec2.hpp>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine::ui {

struct PointerEventData {
    glm::vec2 position{0.f};       // screen pixels, y up
    glm::vec2 pressPosition{0.f};  // where the current press went down
    int button = 0;
    Ref<GameObject> hit;           // the object of the topmost raycast target, or null
    Ref<GameObject> pointerPress;  // the object that took the current press, or null
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    // Sent to the object that took the press, wherever the pointer is released.
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    // A press and a release on the same object.
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};

}  // namespace engine::ui
