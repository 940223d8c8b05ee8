#pragma once
// The window's only scene when the game cannot start on its data folder (another copy is using
// it, or a newer version saved it): the reason, and a button that closes the window.
#include <optional>

#include "game/ui/store_notice_text.h"

namespace engine {
class Engine;
}

namespace scenes {

inline constexpr int kMessageScene = 91;

// Set before the window opens, the message takes the place of the game.
void SetStartMessage(std::optional<StoreNoticeText> message);
const std::optional<StoreNoticeText>& StartMessage();

// Registers the scene showing StartMessage() at kMessageScene.
void RegisterMessageScene(engine::Engine& engine);

}  // namespace scenes
