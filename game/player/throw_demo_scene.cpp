/*
 * Sets up a small scene for trying the throw: one dirt block, a character facing it and a button
 * over the whole canvas that takes the taps. The build function registers templates first, because
 * the pools and the character are made from them, then adds pools, camera, light, ground, block
 * and input, and the character last.
 */
#include "game/player/throw_demo_scene.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_primitives.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/blocks/block_templates.h"
#include "game/blocks/destructible_cube.h"
#include "game/player/player_templates.h"
#include "game/services/button_press_events.h"
#include "game/services/input_manager.h"
#include "game/services/pool_manager.h"

namespace player_demo {
namespace {

using engine::GameObject;

// Static because the cube is given a pointer to it, which has to stay valid after BuildBlock
// returns.
const ItemsTypes& DemoBlockData() {
    static const ItemsTypes data = [] {
        ItemsTypes d;
        d.name = "Dirt";
        d.BlockHealth = 12;
        return d;
    }();
    return data;
}

// Needs the block templates registered, as it looks up the voxel template. If the pool asset fails
// to load, the error is logged and only the voxel pool is defined.
void BuildPools() {
    auto pools = PoolDefinitionsAsset::Load();
    if (!pools) engine::Log::Error(pools.Error().message);
    // Nothing is paid out here, so the reward icons' pool is left out.
    if (pools)
        std::erase_if(pools->entries, [](const PoolDefinitionsAsset::Entry& e) {
            return e.kind == ePoolItem::FlyingUICoin;
        });
    PoolManager* manager =
        GameObject::Create("PoolManager")->AddComponentWith<PoolManager>([&](PoolManager& m) {
            if (pools) pools->ApplyTo(m);
            // Set after ApplyTo, so it replaces an entry of this kind from the asset. The count
            // fits the demo block: a resolution of 8 gives 8 * 8 * 8 = 512 voxels. Raise it along
            // with the resolution.
            m.PoolItems[ePoolItem::CubeCreator] =
                PoolDefinition{engine::TemplateRegistry::Get().Find(block_templates::kVoxel), 512};
        });
    // Comes last, once every definition is in place.
    manager->Prebake();
}

void BuildInputButton() {
    auto* canvas = GameObject::Create("Input Canvas")->AddComponent<engine::ui::Canvas>();
    auto* rect = GameObject::Create("InputButton", &canvas->transform())
                     ->AddComponent<engine::ui::RectTransform>();
    // Anchors at opposite corners with no size delta stretch the button over the whole canvas,
    // whatever the screen size.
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

void BuildBlock() {
    auto material = engine::Material::Create(engine::ShaderKind::Lit, "DemoDirt");
    material->SetColor("_BaseColor", {0.55f, 0.38f, 0.24f});
    GameObject* object = GameObject::Create("Block");
    // The layer that the character's attack looks for; on another one, taps would miss the block.
    object->SetLayer(block_templates::kBlockLayerIndex);
    // Half of the 1.6 cube size, so the block stands on the ground, whose top is at y = 0 (centre
    // -0.1, height 0.2).
    object->transform().SetPosition({0, 0.8f, 0});
    auto* cube = object->AddComponentWith<DestructibleCube>([&](DestructibleCube& c) {
        c.resolution = 8;
        c.cubeSize = 1.6f;
        c.voxelMaterial = material;
    });
    // The block's data goes in before InitializeCube builds the cube.
    cube->SetGlobalData(&DemoBlockData());
    cube->InitializeCube();
}

}  // namespace

void BuildThrowDemoScene() {
    engine::ui::EventSystem::Current();  // taps reach the input button from the first frame
    block_templates::Register();
    player_templates::Register();
    BuildPools();

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({6.2f, 2.7f, 0.6f});
    cameraObject->transform().LookAt({0.2f, 1.1f, -1.2f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetBackgroundColor({0.55f, 0.75f, 0.95f, 1.f});

    GameObject* sun = GameObject::Create("Sun");
    sun->transform().LookAt(glm::vec3(-0.45f, -1.f, 0.6f));
    sun->AddComponent<engine::Light>()->SetIntensity(0.7f);

    GameObject* ground = GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.1f, 0});
    ground->transform().SetLocalScale({60, 0.2f, 60});
    auto* groundRenderer = ground->AddComponent<engine::MeshRenderer>();
    groundRenderer->SetMesh(engine::PrimitiveMesh(engine::PrimitiveType::Cube));
    auto grass = engine::Material::Create(engine::ShaderKind::Lit, "DemoGrass");
    grass->SetColor("_BaseColor", {0.42f, 0.66f, 0.33f});
    groundRenderer->SetSharedMaterial(grass);

    BuildBlock();
    BuildInputButton();
    // The quaternion is written w first, so this is no rotation. The character's front is +z, so
    // from z = -2.6 it looks at the block at the origin, whose near side is at z = -0.8.
    engine::Instantiate(*engine::TemplateRegistry::Get().Find(player_templates::kCharacter),
                        glm::vec3(0, 0, -2.6f), glm::quat(1, 0, 0, 0));
}

// Only enters the scene under its name; nothing is built until the engine calls the build
// function.
void RegisterThrowDemoScene(engine::Engine& engine) {
    engine.scenes().Register(kThrowDemoScene, "ThrowDemo", BuildThrowDemoScene);
}

}  // namespace player_demo
