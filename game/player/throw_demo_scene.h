#pragma once
// A scene to watch the character at work until the game scene carries it: the character,
// a plain block before it, the input button over the screen and a camera from the side.
namespace engine {
class Engine;
}

namespace player_demo {

inline constexpr int kThrowDemoScene = 91;

void BuildThrowDemoScene();
// Registers the scene at kThrowDemoScene.
void RegisterThrowDemoScene(engine::Engine& engine);

}  // namespace player_demo
