#pragma once
// Sends the pointer to the UI. For each pointer event from the input system it
// finds the topmost raycast target under the pointer (canvas sorting order,
// then drawing order) whose canvas groups block raycasts, and sends
//   down  to the first object up from it with a down handler (or else a click handler),
//   up    to the object that took the press, wherever the release is,
//   click to that object when the release is over it again,
//   enter / exit as the object under the pointer changes.
// A target inside a canvas group that is not interactable stops the pointer
// but takes no events.
#include <glm/vec2.hpp>

#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/input/input_system.h"
#include "engine/ui/pointer_handlers.h"

namespace engine::ui {

class EventSystem {
public:
    explicit EventSystem(Engine& engine);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem& Current();

    // Whether the pointer is over a UI raycast target now; a tap that is not
    // belongs to the world.
    static bool IsPointerOverUI();
    bool IsOverUI(glm::vec2 screenPoint);

    // The object whose enter handler has the pointer, and the one holding the press.
    GameObject* hoveredObject() const { return hovered_.get(); }
    GameObject* pressedObject() const { return pressed_.get(); }

    void HandlePointer(const PointerEvent& e);

private:
    void UpdateHover(GameObject* target, const PointerEventData& data);

    Engine& engine_;
    EventToken subscription_;
    Ref<GameObject> hovered_;
    Ref<GameObject> pressed_;
    glm::vec2 pressPosition_{0.f};
};

}  // namespace engine::ui
