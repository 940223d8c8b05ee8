#pragma once
// The game scene: managers, the block loop in front of the camera, and the HUD.
#include <span>
#include <string_view>

namespace scenes {

// Choices the program makes for the game scene before it is built.
struct GameSceneOptions {
    bool tapRemover = false;  // a CubeClicker on the main camera: taps knock voxels out directly
};
void SetGameSceneOptions(const GameSceneOptions& options);
const GameSceneOptions& CurrentGameSceneOptions();

void BuildGameScene();

// The names of the object templates the game scene registers, which pools may name.
std::span<const std::string_view> GameTemplateNames();

}  // namespace scenes
