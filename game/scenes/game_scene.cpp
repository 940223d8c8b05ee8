#include "game/scenes/game_scene.h"

#include "engine/core/engine.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_primitives.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/vcam/camera_brain.h"
#include "engine/vcam/virtual_camera.h"
#include "game/blocks/block_templates.h"
#include "game/blocks/cube_spawner.h"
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
#include "game/rewards/resources_manager.h"
#include "game/services/button_press_events.h"
#include "game/services/haptic_manager.h"
#include "game/services/input_manager.h"
#include "game/services/pool_manager.h"
#include "game/services/sound_manager.h"
#include "game/ui/hud_manager.h"

namespace scenes {
namespace {

using engine::GameObject;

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

engine::ui::RectTransform* Rect(const char* name, engine::Transform& parent, glm::vec2 anchorMin,
                                glm::vec2 anchorMax, glm::vec2 size, glm::vec2 position) {
    auto* rt = GameObject::Create(name, &parent)->AddComponent<engine::ui::RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

engine::ui::Image* Panel(engine::ui::RectTransform* rect, glm::vec4 color, float radius) {
    auto* image = rect->gameObject().AddComponent<engine::ui::Image>();
    image->SetColor(color);
    image->SetCornerRadius(radius);
    image->SetRaycastTarget(false);
    return image;
}

engine::ui::Text* Label(engine::ui::RectTransform* rect, int size, engine::ui::TextAnchor align) {
    auto* text = rect->gameObject().AddComponent<engine::ui::Text>();
    text->SetFontSize(size);
    text->SetAlignment(align);
    text->SetColor({1.f, 1.f, 1.f, 1.f});
    text->SetRaycastTarget(false);
    return text;
}

engine::ui::Slider* Bar(const char* name, engine::Transform& parent, glm::vec2 anchorMin,
                        glm::vec2 anchorMax, glm::vec2 size, glm::vec2 position,
                        glm::vec4 fillColor) {
    auto* rect = Rect(name, parent, anchorMin, anchorMax, size, position);
    Panel(rect, {0.f, 0.f, 0.f, 0.45f}, 12.f);
    auto* fillArea =
        Rect("Fill", rect->transform(), {0.f, 0.f}, {1.f, 1.f}, {-6.f, -6.f}, {0.f, 0.f});
    Panel(fillArea, fillColor, 9.f);
    auto* slider = rect->gameObject().AddComponent<engine::ui::Slider>();
    slider->SetFillRect(fillArea);
    slider->SetMaxValue(100);
    return slider;
}

// The HUD the block loop talks to: block name and health, the power meter, and the
// counters the flying icons travel to.
void BuildHud(engine::ui::Slider*& powerMeter) {
    auto* canvas = GameObject::Create("HUD Canvas")->AddComponent<engine::ui::Canvas>();
    canvas->SetScaleMode(engine::ui::Canvas::ScaleMode::ScaleWithScreenSize);
    canvas->SetReferenceResolution({540.f, 960.f});
    canvas->SetMatchWidthOrHeight(0.5f);
    engine::Transform& root = canvas->transform();

    auto* top = Rect("Block Panel", root, {0.f, 1.f}, {1.f, 1.f}, {-40.f, 120.f}, {0.f, -150.f});
    Panel(top, {0.08f, 0.1f, 0.16f, 0.6f}, 22.f);
    auto* name =
        Label(Rect("Name", top->transform(), {0.f, 0.5f}, {1.f, 1.f}, {-30.f, 0.f}, {0.f, 0.f}), 28,
              engine::ui::TextAnchor::MiddleCenter);
    auto* white = Bar("White Bar", top->transform(), {0.f, 0.f}, {1.f, 0.5f}, {-50.f, -24.f},
                      {0.f, 4.f}, {1.f, 1.f, 1.f, 0.9f});
    auto* health = Bar("Health Bar", top->transform(), {0.f, 0.f}, {1.f, 0.5f}, {-50.f, -24.f},
                       {0.f, 4.f}, {0.55f, 0.86f, 0.32f, 1.f});
    auto* percent =
        Label(Rect("Percent", health->transform(), {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f}),
              20, engine::ui::TextAnchor::MiddleCenter);
    auto* barObject = GameObject::Create("Block Health", &root);
    auto* healthBar = barObject->AddComponentWith<BlockHealthBar>([&](BlockHealthBar& b) {
        b._HealthBar = health;
        b._WhiteHealthbar = white;
        b._Name = name;
        b._PercentageText = percent;
    });

    powerMeter = Bar("Power Meter", root, {0.1f, 0.f}, {0.9f, 0.f}, {0.f, 28.f}, {0.f, 90.f},
                     {1.f, 0.78f, 0.2f, 1.f});

    auto* counters = Rect("Counters", root, {0.f, 1.f}, {1.f, 1.f}, {-40.f, 56.f}, {0.f, -44.f});
    Panel(counters, {0.08f, 0.1f, 0.16f, 0.45f}, 20.f);
    auto holder = [&](const char* n, float x) {
        return Rect(n, counters->transform(), {x, 0.5f}, {x, 0.5f}, {40.f, 40.f}, {0.f, 0.f});
    };
    auto* layer = Rect("Flying Icons", root, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    GameObject::Create("HudManager")->AddComponentWith<HudManager>([&](HudManager& h) {
        h._BlockHealthBar = healthBar;
        h._FlyinCoinController._onScreenRectTransform = layer;
        h._FlyinCoinController._coinHolderInGame = holder("Coins", 0.15f);
        h._FlyinCoinController._GemHolderInGame = holder("Gems", 0.38f);
        h._FlyinCoinController._XPHolderInGame = holder("XP", 0.62f);
        h._FlyinCoinController._ThunderHolderInGame = holder("Power", 0.85f);
    });
}

void BuildWorld(engine::ui::Slider* powerMeter) {
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetBackgroundColor({0.24f, 0.48f, 0.85f, 1.f});
    camera->SetClipPlanes(0.1f, 400.f);
    cameraObject->AddComponent<engine::CameraBrain>();

    auto* vcamObject = GameObject::Create("Block Camera");
    vcamObject->transform().SetPosition({0.f, 1.9f, -4.4f});
    auto* vcam = vcamObject->AddComponent<engine::VirtualCamera>();
    vcam->lens.fieldOfView = 45.f;
    vcam->lens.nearClipPlane = 0.1f;
    vcam->lens.farClipPlane = 400.f;
    vcam->priority = 10;
    vcamObject->transform().LookAt({0.f, 0.7f, 0.f});

    auto* sun = GameObject::Create("Sun");
    sun->transform().LookAt(glm::vec3(-0.45f, -1.f, 0.6f));
    auto* light = sun->AddComponent<engine::Light>();
    light->SetColor(engine::Color{1.f, 0.96f, 0.88f});
    light->SetIntensity(0.62f);

    // Seen but not solid: split pieces fall through it and end below the play area.
    auto* ground = GameObject::Create("Ground");
    ground->transform().SetPosition({0.f, -0.1f, 0.f});
    ground->transform().SetLocalScale({400.f, 0.2f, 400.f});
    auto groundMaterial = engine::Material::Create(engine::ShaderKind::Lit, "Ground");
    groundMaterial->SetColor("_BaseColor", engine::Color{0.38f, 0.6f, 0.3f});
    auto* groundRenderer = ground->AddComponent<engine::MeshRenderer>();
    groundRenderer->SetMesh(engine::PrimitiveMesh(engine::PrimitiveType::Cube));
    groundRenderer->SetSharedMaterial(groundMaterial);

    // The character stands aside so the block stays in view; it throws toward +Z.
    engine::Instantiate(*engine::TemplateRegistry::Get().Find(player_templates::kCharacter),
                        glm::vec3(-0.95f, 0.f, -1.1f), glm::quat(1, 0, 0, 0));
    auto* spawnerObject = GameObject::Create("CubeSpawner");
    spawnerObject->transform().SetPosition({0.f, 0.6f, 0.f});
    spawnerObject->AddComponentWith<CubeSpawner>([powerMeter](CubeSpawner& s) {
        s._VoxlandBlock = engine::TemplateRegistry::Get().Find(block_templates::kBlock);
        s._PowerModeSlider = powerMeter;
        s._PowerModeDeplite = 20.f;
    });
}

// The full-screen button under the HUD that turns taps into throws.
void BuildInputButton() {
    auto* canvas = GameObject::Create("Input Canvas")->AddComponent<engine::ui::Canvas>();
    auto* rect = GameObject::Create("InputButton", &canvas->transform())
                     ->AddComponent<engine::ui::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    GameObject& button = rect->gameObject();
    button.AddComponent<engine::ui::Image>()->SetColor({0, 0, 0, 0});  // takes taps, shows nothing
    button.AddComponent<engine::ui::Button>();
    auto* widget = button.AddComponent<ButtonPressEvents>();
    GameObject::Create("InputManager")->AddComponentWith<InputManager>([&](InputManager& m) {
        m._InputButton = widget;
    });
}

void RegisterRewardTemplates() {
    engine::TemplateRegistry::Get().Register(engine::ObjectTemplate{
        "FlyingUICoin", [](GameObject& root) {
            engine::ui::RectTransform::Ensure(root).SetSizeDelta({50.f, 50.f});
            auto* image = root.AddComponent<engine::ui::Image>();
            image->SetRaycastTarget(false);
            root.AddComponentWith<FlyingUiCoin>(
                [image](FlyingUiCoin& c) { c._RewardImage = image; });
        }});
}

}  // namespace

void BuildGameScene() {
    engine::ui::EventSystem::Current();  // pointer events reach the UI from the first frame
    block_templates::Register();
    player_templates::Register();
    RegisterRewardTemplates();
    // The definitions are bound before any manager that copies them wakes.
    GameObject::Create("DataManagerInitializer")
        ->AddComponentWith<DataManagerInitializer>([](DataManagerInitializer& d) {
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

    auto pools = PoolDefinitionsAsset::Load();
    PoolManager* poolManager =
        add("PoolManager")->AddComponentWith<PoolManager>([&](PoolManager& m) {
            if (pools) pools->ApplyTo(m);
        });
    if (!pools) engine::Log::Error(pools.Error().message);
    poolManager->Prebake();

    BuildInputButton();
    engine::ui::Slider* powerMeter = nullptr;
    BuildHud(powerMeter);
    BuildWorld(powerMeter);
}

}  // namespace scenes
