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
#include "game/progression/game_data.h"
#include "game/progression/items_data.h"
#include "game/progression/power_data.h"
#include "game/progression/resources_data.h"
#include "game/progression/weapon_data.h"
#include "game/rewards/resources_manager.h"
#include "game/services/pool_manager.h"
#include "game/services/sound_table.h"

namespace scenes {
namespace {

// The loaded asset of type T, loading it from the resources folder on first use.
template <class T>
T* DataAsset() {
    auto& loaded = engine::Resources::Loaded<T>();
    if (loaded.empty()) engine::Resources::LoadAll<T>();
    return loaded.empty() ? nullptr : loaded.front().get();
}

GameData* TheGameData() {
    auto& loaded = engine::Resources::Loaded<GameData>();
    if (loaded.empty()) engine::Resources::Add(std::make_shared<GameData>());
    return loaded.front().get();
}

void BuildLoaderScene() {
    engine::GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
}

void BuildGameScene() {
    // The definitions are bound before any manager that copies them wakes.
    engine::GameObject::Create("DataManagerInitializer")
        ->AddComponentWith<DataManagerInitializer>([](DataManagerInitializer& d) {
            d.gameData = TheGameData();
            d.resourceData = DataAsset<ResourcesData>();
            d.powerData = DataAsset<PowerData>();
            d.itemsData = DataAsset<ItemsData>();
            d.weaponData = DataAsset<WeaponData>();
        });
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    auto add = [managers](const char* name) {
        return engine::GameObject::Create(name, &managers->transform());
    };
    add("GameManager")->AddComponent<GameManager>();
    add("StorageManager")->AddComponent<StorageManager>();
    add("ResourcesManager")->AddComponent<ResourcesManager>();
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
    if (auto r = ResourcesData::Load(); !r) return r.Error().message;
    if (auto i = ItemsData::Load(); !i) return i.Error().message;
    if (auto w = WeaponData::Load(); !w) return w.Error().message;
    if (auto d = PowerData::Load(); !d) return d.Error().message;
    if (auto t = SoundTableAsset::Load(); !t) return t.Error().message;
    return std::nullopt;
}

}  // namespace scenes
