/*
 * Binds each build index to the function that fills that scene, and test-loads the authored data.
 * RegisterScenes only hands builders to the engine, while CheckDataAssets builds no scene at all.
 */
#include "game/scenes/scenes.h"

#include "engine/core/engine.h"
#include "game/foundation/debug_manager.h"
#include "game/foundation/game_config.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/level_setter.h"
#include "game/foundation/scene_loader.h"
#include "game/persistence/io_manager.h"
#include "game/persistence/storage_manager.h"
#include "game/player/parabolic_projectile.h"
#include "game/progression/game_data.h"
#include "game/progression/items_data.h"
#include "game/progression/power_data.h"
#include "game/progression/resources_data.h"
#include "game/progression/weapon_data.h"
#include "game/rewards/resources_manager.h"
#include "game/scenes/game_scene.h"
#include "game/services/pool_manager.h"
#include "game/services/sound_table.h"

namespace scenes {
namespace {

void BuildLoaderScene() {
    engine::GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
}

}  // namespace

void RegisterScenes(engine::Engine& engine) {
    engine.scenes().Register(kLoaderScene, "Loader", BuildLoaderScene);
    engine.scenes().Register(kGameScene, "Game", BuildGameScene);
}

// Stops at the first failing asset, so a second broken one is reported only once the first loads.
// Each result lives only inside its own if: the loaded values are dropped here, and just the error
// message gets out.
std::optional<std::string> CheckDataAssets() {
    if (auto c = GameConfig::Load(); !c) return c.Error().message;
    if (auto l = LevelSetter::Load(); !l) return l.Error().message;
    // Passing the template names makes an unknown template an error here; without them the load
    // accepts any name, and ApplyTo merely logs it and leaves that kind undefined.
    if (auto p = PoolDefinitionsAsset::Load(PoolDefinitionsAsset::kAssetPath, GameTemplateNames());
        !p)
        return p.Error().message;
    if (auto r = ResourcesData::Load(); !r) return r.Error().message;
    if (auto i = ItemsData::Load(); !i) return i.Error().message;
    if (auto w = WeaponData::Load(); !w) return w.Error().message;
    if (auto d = PowerData::Load(); !d) return d.Error().message;
    if (auto t = SoundTableAsset::Load(); !t) return t.Error().message;
    if (auto f = ParabolicProjectile::Load(); !f) return f.Error().message;
    return std::nullopt;
}

}  // namespace scenes
