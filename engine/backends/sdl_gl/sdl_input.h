#pragma once
// SDL's events, told to the engine: mouse buttons and the first finger become pointer events
// in screen pixels (y up, drawable pixels on high-density screens), Esc and the phone's back
// key become Escape, focus changes reach engine::Window, and closing the window asks the
// engine to quit.
#include <SDL.h>

#include <glm/vec2.hpp>

namespace engine {

class Engine;

// From window coordinates (points, y down) to the screen the game sees (pixels, y up).
struct PointerMapping {
    glm::ivec2 window{1, 1};
    glm::ivec2 drawable{1, 1};

    glm::vec2 FromWindow(float x, float y) const;
    // Touch positions are fractions of the window.
    glm::vec2 FromNormalized(float x, float y) const;
};

class SdlInputPump {
public:
    explicit SdlInputPump(Engine& engine) : engine_(engine) {}

    void Handle(const SDL_Event& event, const PointerMapping& mapping);

    // The finger being followed as the pointer, if any.
    bool followingFinger() const { return finger_ != kNoFinger; }

private:
    static constexpr SDL_FingerID kNoFinger = -1;
    void Touch(const SDL_TouchFingerEvent& e, const PointerMapping& mapping);

    Engine& engine_;
    SDL_FingerID finger_ = kNoFinger;
};

}  // namespace engine
