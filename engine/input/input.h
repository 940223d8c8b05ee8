#pragma once
// Static facade over the current engine's input, for game code:
// `if (Input::GetMouseButtonDown(0)) ... Input::mousePosition() ...`.
#include "engine/input/input_system.h"

namespace engine::Input {

inline glm::vec2 mousePosition() {
    return InputSystem::Current().pointerPosition();
}
inline bool GetMouseButton(int button) {
    return InputSystem::Current().GetMouseButton(button);
}
inline bool GetMouseButtonDown(int button) {
    return InputSystem::Current().GetMouseButtonDown(button);
}
inline bool GetMouseButtonUp(int button) {
    return InputSystem::Current().GetMouseButtonUp(button);
}
inline bool GetKey(KeyCode key) {
    return InputSystem::Current().GetKey(key);
}
inline bool GetKeyDown(KeyCode key) {
    return InputSystem::Current().GetKeyDown(key);
}
inline bool GetKeyUp(KeyCode key) {
    return InputSystem::Current().GetKeyUp(key);
}

inline void PushPointerDown(glm::vec2 position, int button = 0) {
    InputSystem::Current().PushPointerDown(position, button);
}
inline void PushPointerUp(glm::vec2 position, int button = 0) {
    InputSystem::Current().PushPointerUp(position, button);
}
inline void PushPointerMove(glm::vec2 position) {
    InputSystem::Current().PushPointerMove(position);
}
// A tap: down and up at one point, both seen in the next frame.
inline void PushTap(glm::vec2 position) {
    PushPointerDown(position);
    PushPointerUp(position);
}
inline void PushKeyDown(KeyCode key) {
    InputSystem::Current().PushKeyDown(key);
}
inline void PushKeyUp(KeyCode key) {
    InputSystem::Current().PushKeyUp(key);
}
// A whole key press (down and up) seen in the next frame.
inline void PushKey(KeyCode key) {
    PushKeyDown(key);
    PushKeyUp(key);
}

}  // namespace engine::Input
