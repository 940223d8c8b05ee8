/*
 * Collects key and pointer events in queues and turns them into per-frame state bits, one bit per
 * key or button. The Push methods only append; nothing a getter reads changes until ProcessQueue
 * runs from the input hook. It handles keys first, then applies and raises pointer events one at a
 * time, so a pointer handler sees the frame's final key state but pointer state only up to its own
 * event.
 */
#include "engine/input/input_system.h"

#include <exception>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {
// Before every other input hook, so they all see this frame's state.
constexpr int kInputHookPriority = -1000;
}  // namespace

InputSystem::InputSystem(Engine& engine) : engine_(engine) {
    pointerQueue_.reserve(16);
    pointerWork_.reserve(16);
    keyQueue_.reserve(8);
    keyWork_.reserve(8);
    // The callback captures this, so the destructor has to remove the hook.
    hook_ = engine_.AddHook(
        FramePhase::Input, [this](float) { ProcessQueue(); }, kInputHookPriority);
}

InputSystem::~InputSystem() {
    engine_.RemoveHook(hook_);
}

InputSystem& InputSystem::Current() {
    return Engine::Current().Service<InputSystem>();
}

void InputSystem::PushPointerDown(glm::vec2 position, int button) {
    pointerQueue_.push_back({PointerEventType::Down, position, button});
}
void InputSystem::PushPointerUp(glm::vec2 position, int button) {
    pointerQueue_.push_back({PointerEventType::Up, position, button});
}
void InputSystem::PushPointerMove(glm::vec2 position) {
    pointerQueue_.push_back({PointerEventType::Move, position, 0});
}
void InputSystem::PushKeyDown(KeyCode key) {
    keyQueue_.push_back({key, true});
}
void InputSystem::PushKeyUp(KeyCode key) {
    keyQueue_.push_back({key, false});
}

void InputSystem::ProcessQueue() {
    // Pressed and released bits last one frame; held bits carry over.
    down_ = up_ = 0;
    keysDown_ = keysUp_ = 0;

    // Swapped out first: handlers may queue events, which then wait for the next frame.
    std::swap(keyQueue_, keyWork_);
    for (const KeyEvent& k : keyWork_) {
        const uint32_t bit = 1u << Index(k.key);
        if (k.down) {
            if (!(keysHeld_ & bit)) keysDown_ |= bit;  // key repeat is not a new press
            keysHeld_ |= bit;
        } else {
            // Down and up in one batch set both edge bits and leave the key not held, so a quick
            // tap is still seen.
            if (keysHeld_ & bit) keysUp_ |= bit;
            keysHeld_ &= ~bit;
        }
    }
    keyWork_.clear();

    std::swap(pointerQueue_, pointerWork_);
    for (const PointerEvent& e : pointerWork_) {
        Apply(e);
        try {
            // Caught per event: an escaping exception would skip the later events and the clear
            // below, and the next swap would put the old events back in the queue.
            pointerEvents.Raise(e);
        } catch (const std::exception& ex) {
            Log::Error("pointer event handler failed: {}", ex.what());
        } catch (...) {
            Log::Error("pointer event handler failed with an unknown error");
        }
    }
    pointerWork_.clear();
}

void InputSystem::Apply(const PointerEvent& e) {
    position_ = e.position;
    // Moves and unknown buttons still update the position, but must not reach the shift.
    if (e.type == PointerEventType::Move || e.button < 0 || e.button >= kPointerButtonCount) return;
    const uint32_t bit = 1u << e.button;
    if (e.type == PointerEventType::Down) {
        down_ |= bit;
        held_ |= bit;
    } else if (held_ & bit) {  // a release without a press is dropped, as for keys
        up_ |= bit;
        held_ &= ~bit;
    }
}

}  // namespace engine
