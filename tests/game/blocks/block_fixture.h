/*
 * Sets up the surroundings that a block needs before a test body runs. The constructor registers
 * the templates, fills the pools from them and prepares the definition. A test then calls MakeCube
 * for a finished block, and MakeHud first if it needs the bar or the meter. Haptics tells how many
 * effects of one kind were recorded.
 */
#pragma once
// A block test: pools of voxels, damage numbers and flying icons, the block
// templates, a HUD with a health bar and a coin controller, and a block
// definition with a known health and reward.
#include "engine/haptics/haptics.h"
#include "engine/render/world_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/blocks/block_templates.h"
#include "game/blocks/cube_spawner.h"
#include "game/blocks/destructible_cube.h"
#include "game/player/damage_effect.h"
#include "game/player/player.h"
#include "game/rewards/flying_ui_coin.h"
#include "game/rewards/resources_manager.h"
#include "game/services/pool_manager.h"
#include "game/ui/hud_manager.h"
#include "tests/support/game_fixture.h"

class BlockFixture : public GameFixture {
protected:
    BlockFixture() {
        // Has to come first, because the voxel template is looked up in the registry below.
        block_templates::Register();
        damageText = {"DamageText", [](engine::GameObject& root) {
                          root.AddComponent<engine::WorldText>();
                          root.AddComponent<DamageEffect>();
                      }};
        coin = {"Coin", [](engine::GameObject& root) {
                    engine::ui::RectTransform::Ensure(root);
                    auto* image = root.AddComponent<engine::ui::Image>();
                    // The image is captured as a pointer and handed over here, since the coin's
                    // code draws on a reference that must be set from outside.
                    root.AddComponentWith<FlyingUiCoin>(
                        [image](FlyingUiCoin& c) { c._RewardImage = image; });
                }};
        auto* registry = &engine::TemplateRegistry::Get();
        pools =
            engine::GameObject::Create("Pools")->AddComponentWith<PoolManager>([&](PoolManager& p) {
                // Two of the entries point at the fixture's own members, so damageText and coin
                // must be filled in before this and stay in place while the pools are used.
                p.PoolItems[ePoolItem::CubeCreator] = {registry->Find(block_templates::kVoxel), 0};
                p.PoolItems[ePoolItem::DamageTextEffect] = {&damageText, 0};
                p.PoolItems[ePoolItem::FlyingUICoin] = {&coin, 0};
            });
        pools->Prebake();
        definition.name = "Dirt";
        // Tests can count on these numbers: 10 health, and a reward of 12 XP and 55 Bill.
        definition.BlockHealth = 10;
        definition.resourcesToRecive = {{ResourceType::XP, 12}, {ResourceType::Bill, 55}};
    }

    // A part built by hand (no spawner) and waited for until all its voxels stand.
    DestructibleCube* MakeCube(int resolution, float cubeSize = 1.f, glm::vec3 at = {0, 0, 0},
                               int minGroupSize = 1) {
        engine::GameObject* go = engine::GameObject::Create("Block");
        go->transform().SetPosition(at);
        DestructibleCube* cube = go->AddComponentWith<DestructibleCube>([&](DestructibleCube& c) {
            c.resolution = resolution;
            c.cubeSize = cubeSize;
            c.minGroupSize = minGroupSize;
        });
        // The definition goes in before InitializeCube starts the build.
        cube->SetGlobalData(&definition);
        cube->InitializeCube();
        // Allows one frame for each 50 voxels and two more. The division drops the remainder: 27
        // voxels get 2 frames, and 16³ = 4096 voxels get 81 + 2 = 83.
        Frames(resolution * resolution * resolution / 50 + 2);
        return cube;
    }

    int Haptics(engine::HapticKind kind) {
        // The cast is to a reference, so it throws std::bad_cast if the engine runs with any other
        // haptics backend.
        auto& backend = dynamic_cast<engine::RecordingHapticsBackend&>(
            engine.Service<engine::Haptics>().backend());
        return backend.Count(kind);
    }

    // A HUD with a health bar and a power meter, as the spawner drives them.
    void MakeHud() {
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        // Both helpers create a named child of the canvas and make sure it has a RectTransform
        // before the widget is added.
        auto slider = [&](const char* name) {
            engine::GameObject* go = engine::GameObject::Create(name, &canvas->transform());
            engine::ui::RectTransform::Ensure(*go);
            return go->AddComponent<engine::ui::Slider>();
        };
        auto text = [&](const char* name) {
            engine::GameObject* go = engine::GameObject::Create(name, &canvas->transform());
            engine::ui::RectTransform::Ensure(*go);
            return go->AddComponent<engine::ui::Text>();
        };
        engine::GameObject* barObject =
            engine::GameObject::Create("HealthBar", &canvas->transform());
        bar = barObject->AddComponentWith<BlockHealthBar>([&](BlockHealthBar& b) {
            b._HealthBar = slider("Health");
            b._WhiteHealthbar = slider("White");
            b._Name = text("Name");
            b._PercentageText = text("Percent");
        });
        // Not passed to the HudManager; a test that needs the meter has to connect it itself.
        meter = slider("PowerMeter");
        // Comes last because it takes the finished bar.
        engine::GameObject::Create("HUD")->AddComponentWith<HudManager>(
            [&](HudManager& h) { h._BlockHealthBar = bar; });
    }

    engine::ObjectTemplate damageText, coin;
    PoolManager* pools = nullptr;
    ItemsTypes definition;
    // Both bar and meter stay null until MakeHud has run.
    BlockHealthBar* bar = nullptr;
    engine::ui::Slider* meter = nullptr;
};
