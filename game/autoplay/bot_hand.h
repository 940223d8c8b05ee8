#pragma once
// The bot's finger: presses and releases at screen points through the engine's input queue, the
// road a mouse or a touch takes, so the UI's event system decides what the tap reaches.
#include <glm/vec2.hpp>

namespace autoplay {

class BotHand {
public:
    // How long a tap holds the pointer down.
    static constexpr double kPressSeconds = 0.05;

    // Moves there and presses now (seen next frame); the release follows after kPressSeconds.
    // Nothing while a press is held.
    bool Press(glm::vec2 screenPoint, double now);
    // Lets go once the press has lasted long enough; call every frame.
    void Update(double now);
    // Lets go at once, wherever the pointer is.
    void Release();
    bool pressing() const { return pressing_; }

private:
    bool pressing_ = false;
    glm::vec2 point_{0.f};
    double releaseAt_ = 0;
};

}  // namespace autoplay
