#pragma once
// The pointer (mouse or first touch) and the keys, as the frame sees them.
// Backends (the window, tests, the autoplay bot) queue events at any time; the
// queue is consumed by an input hook at the start of the next frame, so
// "pressed this frame" means pressed since the previous frame began.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/engine.h"
#include "engine/core/event.h"

namespace engine {

enum class KeyCode : uint8_t { Escape };
inline constexpr int kKeyCodeCount = 1;
inline constexpr int kPointerButtonCount = 3;  // 0 primary, 1 secondary, 2 middle

enum class PointerEventType : uint8_t { Down, Up, Move };

struct PointerEvent {
    PointerEventType type = PointerEventType::Move;
    glm::vec2 position{0.f};  // screen pixels, y up from the bottom edge
    int button = 0;
};

class InputSystem {
public:
    explicit InputSystem(Engine& engine);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The current engine's input (made on first use).
    static InputSystem& Current();

    void PushPointerDown(glm::vec2 position, int button = 0);
    void PushPointerUp(glm::vec2 position, int button = 0);
    void PushPointerMove(glm::vec2 position);
    void PushKeyDown(KeyCode key);
    void PushKeyUp(KeyCode key);

    glm::vec2 pointerPosition() const { return position_; }
    bool GetMouseButton(int button) const { return Test(held_, button); }
    bool GetMouseButtonDown(int button) const { return Test(down_, button); }
    bool GetMouseButtonUp(int button) const { return Test(up_, button); }
    bool GetKey(KeyCode key) const { return Test(keysHeld_, Index(key)); }
    bool GetKeyDown(KeyCode key) const { return Test(keysDown_, Index(key)); }
    bool GetKeyUp(KeyCode key) const { return Test(keysUp_, Index(key)); }

    // Raised for each pointer event while the queue is consumed, after the state
    // above has taken it in. The UI event system listens here.
    Event<const PointerEvent&> pointerEvents;

    // Consumes the queue now; the input hook calls this once per frame.
    void ProcessQueue();

private:
    struct KeyEvent {
        KeyCode key;
        bool down;
    };
    static bool Test(uint32_t bits, int i) { return i >= 0 && i < 32 && ((bits >> i) & 1u); }
    static int Index(KeyCode key) { return static_cast<int>(key); }
    void Apply(const PointerEvent& e);

    Engine& engine_;
    HookId hook_;
    std::vector<PointerEvent> pointerQueue_, pointerWork_;
    std::vector<KeyEvent> keyQueue_, keyWork_;
    glm::vec2 position_{0.f};
    uint32_t held_ = 0, down_ = 0, up_ = 0;
    uint32_t keysHeld_ = 0, keysDown_ = 0, keysUp_ = 0;
};

}  // namespace engine
