/*
 * Assembles the playable scene in code: it registers the object templates, binds the data
 * definitions, creates the managers, pools, UI and world, and wires the references between them.
 * BuildGameScene drives it all, and its order matters because later steps use what earlier ones
 * made. Templates are looked up by name when the character and the block spawner are built, and
 * the UI layout supplies the bars that the world's objects drive. The scene options live in one
 * shared object that is read during the build.
 */
#include "game/scenes/game_scene.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/vcam/camera_brain.h"
#include "engine/vcam/camera_noise.h"
#include "engine/vcam/impulse_source.h"
#include "engine/vcam/virtual_camera.h"
#include "game/autoplay/autoplay_settings.h"
#include "game/autoplay/autoplay_setup.h"
#include "game/blocks/block_templates.h"
#include "game/blocks/cube_clicker.h"
#include "game/blocks/cube_spawner.h"
#include "game/camera/camera_manager.h"
#include "game/camera/screen_framing.h"
#include "game/foundation/data_manager_initializer.h"
#include "game/foundation/debug_manager.h"
#include "game/foundation/game_manager.h"
#include "game/persistence/io_manager.h"
#include "game/persistence/storage_manager.h"
#include "game/player/player.h"
#include "game/player/player_templates.h"
#include "game/progression/game_data.h"
#include "game/progression/items_data.h"
#include "game/progression/power_data.h"
#include "game/progression/resources_data.h"
#include "game/progression/weapon_data.h"
#include "game/rewards/flying_ui_coin.h"
#include "game/rewards/in_flight_reward_saver.h"
#include "game/rewards/resources_manager.h"
#include "game/rewards/reward.h"
#include "game/scenes/challenge_win_effects.h"
#include "game/scenes/scenery.h"
#include "game/services/button_press_events.h"
#include "game/services/core_loop_sounds.h"
#include "game/services/haptic_manager.h"
#include "game/services/input_button.h"
#include "game/services/input_manager.h"
#include "game/services/pool_manager.h"
#include "game/services/sound_manager.h"
#include "game/ui/hud_manager.h"
#include "game/ui/layouts/store_notice_layout.h"
#include "game/ui/layouts/ui_layout.h"

namespace scenes {
namespace {

using engine::GameObject;

// Measured against the spawner at x 0, z 0, this is 0.4 to the left and 2 toward the camera. The
// 15 degree turn given at creation swings the character's +Z to about (0.26, 0, 0.97), back toward
// the block.
constexpr glm::vec3 kCharacterAt{-0.4f, 0.f, -2.f};
constexpr float kCharacterScale = 0.6f;

// The function-local static is built on first use, so options can be set before any scene exists,
// and they stay in force for later builds.
GameSceneOptions& Options() {
    static GameSceneOptions options;
    return options;
}

// The loaded asset of type T, loading it from the resources folder on first use.
template <class T>
T* DataAsset() {
    // Held by reference, so the second check sees whatever LoadAll added. If the list is still
    // empty the result is null, and the caller binds that null as the definition.
    auto& loaded = engine::Resources::Loaded<T>();
    if (loaded.empty()) engine::Resources::LoadAll<T>();
    return loaded.empty() ? nullptr : loaded.front().get();
}

GameData* TheGameData() {
    auto& loaded = engine::Resources::Loaded<GameData>();
    // Unlike DataAsset, this makes a default object when none is loaded, so the result is not
    // null. Adding it to the resources lets later calls find the same instance instead of making
    // another.
    if (loaded.empty()) engine::Resources::Add(std::make_shared<GameData>());
    return loaded.front().get();
}

// Both template sets must be registered before this runs, since the character's template is looked
// up and dereferenced on the spot. The layout must be built too, because its stamina bar, stamina
// text and power meter are handed to the player and the spawner here.
void BuildWorld(const layouts::UiLayout& ui) {
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetBackgroundColor({0.24f, 0.48f, 0.85f, 1.f});
    camera->SetClipPlanes(0.1f, 400.f);
    auto* brain = cameraObject->AddComponent<engine::CameraBrain>();
    // Read once, while the camera is being built; changing the option afterwards neither adds nor
    // removes the clicker on this camera.
    if (Options().tapRemover)
        cameraObject->AddComponentWith<CubeClicker>([](CubeClicker& c) {
            // Limits the clicker to the layer the blocks use, so the index must stay the one the
            // block templates assign.
            c.layerMask = engine::LayerMask::Of(block_templates::kBlockLayerIndex);
            c.showDebugRay = false;
        });

    auto* vcamObject = GameObject::Create("Block Camera");
    auto* vcam = vcamObject->AddComponent<engine::VirtualCamera>();
    vcam->lens.nearClipPlane = 0.1f;
    vcam->lens.farClipPlane = 400.f;
    vcam->priority = 10;
    // From behind the character's shoulder, over the edge and the valley.
    vcamObject->AddComponentWith<ScreenFraming>([vcam](ScreenFraming& f) {
        f.camera = vcam;
        f.tall = {{0.15f, 2.6f, -4.6f}, {0.05f, 0.f, 0.f}, 48.f};
        f.wide = {{0.9f, 2.0f, -4.8f}, {0.f, 0.5f, 0.f}, 44.f};
        f.Apply();
    });
    // A hand-held wobble that stays still until the camera manager's shake turns it up.
    vcamObject->AddComponentWith<engine::CameraNoise>([](engine::CameraNoise& n) {
        n.profile.position[0] = {{1.3f, 0.03f}, {3.1f, 0.01f}};
        n.profile.position[1] = {{1.7f, 0.03f}};
        n.profile.rotation[0] = {{2.3f, 0.4f}};
        n.profile.rotation[1] = {{1.9f, 0.4f}};
        n.amplitudeGain = 0.f;
    });

    // One view serves every game state; the manager's shakes and zoom act on it.
    auto* cameraManagerObject = GameObject::Create("CameraManager");
    auto* impulse = cameraManagerObject->AddComponent<engine::ImpulseSource>();
    cameraManagerObject->AddComponentWith<CameraManager>([&](CameraManager& m) {
        m.m_Camera = camera;
        m.m_CameraBrain = brain;
        m.impulseSource = impulse;
        // Each state gets its own entry, all sharing the one virtual camera. A state left out of
        // this list has no entry in CamerasGameState, so a new game state needs adding here.
        for (GameStates state :
             {GameStates::Idle, GameStates::Playing, GameStates::Paused, GameStates::GameOver,
              GameStates::GameComplete, GameStates::Reward}) {
            CameraGameConfig config;
            config.m_GameState = state;
            config.m_VirtualCamera = vcam;
            m.CamerasGameState.push_back(config);
        }
        CameraConfig player;
        player.m_CameraState = CameraStates::Player;
        player.m_VirtualCamera = vcam;
        m.Cameras.push_back(player);
        CameraFocus focus;
        focus.focusType = eCameraFocus::Normal;
        focus.focusCamera = vcam;
        m.CamerasFocus.push_back(focus);
    });

    auto* sun = GameObject::Create("Sun");
    // The object is not moved, so the point it looks at serves as a direction: mostly downward,
    // leaning toward -X and +Z.
    sun->transform().LookAt(glm::vec3(-0.45f, -1.f, 0.6f));
    auto* light = sun->AddComponent<engine::Light>();
    light->SetColor(engine::Color{1.f, 0.96f, 0.88f});
    light->SetIntensity(0.62f);

    BuildScenery();

    // The character stands near the edge, left of and in front of the block, turned a little
    // toward it; it throws toward +Z. A little under life size beside the block, so the whole
    // figure and its swing fit a tall screen.
    GameObject* character = engine::Instantiate(
        *engine::TemplateRegistry::Get().Find(player_templates::kCharacter), kCharacterAt,
        glm::angleAxis(glm::radians(15.f), glm::vec3(0.f, 1.f, 0.f)));
    character->transform().SetLocalScale(glm::vec3(kCharacterScale));
    // The Player may sit on a child of the character's root, hence the search through children; if
    // none is found, the stamina widgets are left unconnected.
    if (auto* player = character->GetComponentInChildren<Player>()) {
        player->_PlayerAttack.staminaSlider = ui.staminaBar;
        player->_PlayerAttack._StaminaText = ui.staminaText;
    }
    auto* spawnerObject = GameObject::Create("CubeSpawner");
    spawnerObject->transform().SetPosition({0.f, 0.6f, 0.f});
    engine::ui::Slider* powerMeter = ui.powerMeter;
    spawnerObject->AddComponentWith<CubeSpawner>([powerMeter](CubeSpawner& s) {
        s._VoxlandBlock = engine::TemplateRegistry::Get().Find(block_templates::kBlock);
        s._PowerModeSlider = powerMeter;
        s._PowerModeDeplite = 20.f;
    });
}

// Registration and the name list below share this constant, so the two cannot drift apart.
constexpr const char* kFlyingCoin = "FlyingUICoin";

void RegisterRewardTemplates() {
    engine::TemplateRegistry::Get().Register(engine::ObjectTemplate{
        kFlyingCoin, [](GameObject& root) {
            engine::ui::RectTransform::Ensure(root).SetSizeDelta({50.f, 50.f});
            auto* image = root.AddComponent<engine::ui::Image>();
            // Icons fly across the HUD, so they must not catch pointer events meant for the
            // buttons beneath them.
            image->SetRaycastTarget(false);
            root.AddComponentWith<FlyingUiCoin>(
                [image](FlyingUiCoin& c) { c._RewardImage = image; });
        }});
}

}  // namespace

void SetGameSceneOptions(const GameSceneOptions& options) {
    Options() = options;
}

// Refers to the shared object itself, so a reference kept by a caller shows the values of later
// SetGameSceneOptions calls.
const GameSceneOptions& CurrentGameSceneOptions() {
    return Options();
}

std::span<const std::string_view> GameTemplateNames() {
    // The array is static because the returned span only points into it and must stay valid after
    // the call. The pool definitions are loaded against these names, so a new template that is to
    // be pooled belongs here as well as in its Register function.
    static constexpr std::string_view kNames[] = {block_templates::kVoxel,
                                                  block_templates::kBlock,
                                                  player_templates::kCharacter,
                                                  player_templates::kAxe,
                                                  player_templates::kHitEffect,
                                                  player_templates::kDamageText,
                                                  kFlyingCoin};
    return kNames;
}

void BuildGameScene() {
    engine::ui::EventSystem::Current();  // pointer events reach the UI from the first frame
    block_templates::Register();
    player_templates::Register();
    RegisterRewardTemplates();
    // The definitions are bound before any manager that copies them wakes.
    GameObject::Create("DataManagerInitializer")
        ->AddComponentWith<DataManagerInitializer>([](DataManagerInitializer& d) {
            // GameData is created when absent, whereas the four lookups after it give null when
            // the resources folder holds no asset of their type.
            d.gameData = TheGameData();
            d.resourceData = DataAsset<ResourcesData>();
            d.powerData = DataAsset<PowerData>();
            d.itemsData = DataAsset<ItemsData>();
            d.weaponData = DataAsset<WeaponData>();
        });
    GameObject* managers = GameObject::Create("Managers");
    auto add = [managers](const char* name) {
        return GameObject::Create(name, &managers->transform());
    };
    add("GameManager")->AddComponent<GameManager>();
    add("StorageManager")->AddComponent<StorageManager>();
    add("ResourcesManager")->AddComponent<ResourcesManager>();
    add("IOManager")->AddComponent<IOManager>();
    add("DebugManager")->AddComponent<DebugManager>();
    add("HapticManager")->AddComponent<HapticManager>();
    add("SoundManager")->AddComponent<SoundManager>();
    add("CoreLoopSounds")->AddComponent<CoreLoopSounds>();
    add("RewardManager")->AddComponent<RewardManager>();
    add("InFlightRewardSaver")->AddComponent<InFlightRewardSaver>();

    // A failed load does not stop the build: ApplyTo is skipped, the reason is logged, and the
    // pool manager carries on without the file's definitions.
    auto pools = PoolDefinitionsAsset::Load(PoolDefinitionsAsset::kAssetPath, GameTemplateNames());
    PoolManager* poolManager =
        add("PoolManager")->AddComponentWith<PoolManager>([&](PoolManager& m) {
            if (pools) pools->ApplyTo(m);
        });
    if (!pools) engine::Log::Error(pools.Error().message);
    // Has to follow both ApplyTo, which hands over the definitions, and the template registration
    // at the top, which supplies the objects they name.
    poolManager->Prebake();

    BuildInputButton();
    // Comes before BuildWorld, which takes its widgets from this layout.
    const layouts::UiLayout ui = layouts::BuildUi(&managers->transform());
    layouts::BuildStoreNotices();
    BuildWorld(ui);
    // Runs after BuildWorld because the block centre is read from the spawner made there. With the
    // spawner at (0, 0.6, 0), the burst offset by (0, 1.2, 0) lands at height 1.8. A layout
    // without a challenge gets no bursts.
    if (ui.challenge)
        BuildChallengeWinEffects(*ui.challenge, CubeSpawner::Instance()->transform().position());
    // Added last, when the layout it receives and the world it plays in are both complete.
    if (autoplay::Settings().enabled) autoplay::AddAutoPlayer(ui);
}

}  // namespace scenes
