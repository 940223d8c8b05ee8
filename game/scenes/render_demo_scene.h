#pragma once
// The window's demonstration scene, until the game scene carries the real block: one voxel
// block of `resolution`³ cubes on a textured ground before the main camera, a sun, a glowing
// mote with a trail circling above, and a HUD with the voxel count and a health bar.
namespace engine {
class Engine;
}

namespace scenes {

inline constexpr int kRenderDemoScene = 90;

void BuildRenderDemoScene(int resolution);
// Registers the scene at kRenderDemoScene.
void RegisterRenderDemoScene(engine::Engine& engine, int resolution);

}  // namespace scenes
