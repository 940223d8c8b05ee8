/*
 * Turns a tap into a move, a press and a later release in the engine's pointer queue, with
 * `pressing_` refusing a second press until the first is let go.
 */
#include "game/autoplay/bot_hand.h"

#include "engine/input/input.h"

namespace autoplay {

bool BotHand::Press(glm::vec2 screenPoint, double now) {
    if (pressing_) return false;
    engine::Input::PushPointerMove(screenPoint);
    engine::Input::PushPointerDown(screenPoint);
    pressing_ = true;
    point_ = screenPoint;
    releaseAt_ = now + kPressSeconds;
    return true;
}

void BotHand::Update(double now) {
    if (pressing_ && now >= releaseAt_) Release();
}

void BotHand::Release() {
    if (!pressing_) return;
    engine::Input::PushPointerUp(point_);
    pressing_ = false;
}

}  // namespace autoplay
