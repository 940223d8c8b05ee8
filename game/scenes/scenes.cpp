#include "game/scenes/scenes.h"

#include "engine/core/engine.h"
#include "game/foundation/data_manager_initializer.h"
#include "game/foundation/debug_manager.h"
#include "game/foundation/game_config.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/level_setter.h"
#include "game/foundation/scene_loader.h"
#include "game/persistence/io_manager.h"
#include "game/persistence/storage_manager.h"
#include "game/services/pool_manager.h"

namespace scenes {
namespace {

void BuildLoaderScene() {
    engine::GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
}

void BuildGameScene() {
    // The definitions are bound before any manager that copies them wakes.
    engine::GameObject::Create("DataManagerInitializer")->AddComponent<DataManagerInitializer>();
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    auto add = [managers](const char* name) {
        return engine::GameObject::Create(name, &managers->transform());
    };
    add("GameManager")->AddComponent<GameManager>();
    add("StorageManager")->AddComponent<StorageManager>();
    add("IOManager")->AddComponent<IOManager>();
    add("DebugManager")->AddComponent<DebugManager>();

    auto pools = PoolDefinitionsAsset::Load();
    PoolManager* poolManager =
        add("PoolManager")->AddComponentWith<PoolManager>([&](PoolManager& m) {
            if (pools) pools->ApplyTo(m);
        });
    if (!pools) engine::Log::Error(pools.Error().message);
    poolManager->Prebake();
}

}  // namespace

void RegisterScenes(engine::Engine& engine) {
    engine.scenes().Register(kLoaderScene, "Loader", BuildLoaderScene);
    engine.scenes().Register(kGameScene, "Game", BuildGameScene);
}

std::optional<std::string> CheckDataAssets() {
    if (auto c = GameConfig::Load(); !c) return c.Error().message;
    if (auto l = LevelSetter::Load(); !l) return l.Error().message;
    if (auto p = PoolDefinitionsAsset::Load(); !p) return p.Error().message;
    return std::nullopt;
}

}  // namespace scenes
