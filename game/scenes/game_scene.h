#pragma once
// The game scene: managers, the block loop in front of the camera, and the HUD.
namespace scenes {

void BuildGameScene();

}  // namespace scenes
