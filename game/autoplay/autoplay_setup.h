#pragma once
// Puts the bot and its recorder into the game scene, pointed at the scene's HUD and menus.
namespace layouts {
struct UiLayout;
}

namespace autoplay {

class AutoPlayer;

AutoPlayer* AddAutoPlayer(const layouts::UiLayout& ui);

}  // namespace autoplay
