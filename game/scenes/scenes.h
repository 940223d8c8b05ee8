#pragma once
// The game's scenes, built by code and registered by build index:
// 0 the loader scene, 1 the game scene.
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace scenes {

inline constexpr int kLoaderScene = 0;
inline constexpr int kGameScene = 1;

void RegisterScenes(engine::Engine& engine);

// Loads every authored data asset the game needs and returns the first problem
// (one line naming the file, the field and what was expected), if any.
std::optional<std::string> CheckDataAssets();

}  // namespace scenes
