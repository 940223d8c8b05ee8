/*
 * Builds a scene in which a click on the input button can travel through the tap, the throw and
 * the hit to the block's voxels, and gives tests the means to watch it. The constructor's order
 * matters: weapon data and templates come first, then the pools that use them, then the block, the
 * input and the character. Pool helpers report what is in use, and CountingCube records hits while
 * still taking the damage.
 */
#pragma once
// The whole road of one tap, built by hand: pools from the shipped definitions plus a voxel
// pool, a block with no spawner, the input button, the character from its template and a
// camera behind it.
#include <optional>

#include "engine/core/object_template.h"
#include "engine/ui/button.h"
#include "game/blocks/block_templates.h"
#include "game/blocks/destructible_cube.h"
#include "game/player/player_templates.h"
#include "game/progression/weapon_data.h"
#include "game/services/button_press_events.h"
#include "tests/game/player/player_scene.h"

// Counts the hits it takes.
class CountingCube : public DestructibleCube {
public:
    // Records the hit before passing it on, so the block still loses voxels as it normally would.
    void TakeDamage(float Damage, glm::vec3 i_HitPos) override {
        ++hits;
        lastDamage = Damage;
        DestructibleCube::TakeDamage(Damage, i_HitPos);
    }
    int hits = 0;
    float lastDamage = 0;
};

class OneTapFixture : public PlayerFixture {
protected:
    OneTapFixture() {
        auto loaded = WeaponData::Load();
        if (loaded) weapons = std::move(*loaded);
        // Replaces the base fixture's call, which passed no weapons. DataManager gets a pointer
        // into `weapons`, so that member has to stay in place while the scene runs.
        DataManager::Initialize(nullptr, &resources, nullptr, nullptr, &*weapons);

        // Registration has to come before the registry lookups below for the voxel and the
        // character.
        player_templates::Register();
        block_templates::Register();
        auto pools = PoolDefinitionsAsset::Load();
        poolManager =
            engine::GameObject::Create("PoolManager")
                ->AddComponentWith<PoolManager>([&](PoolManager& m) {
                    if (pools) pools->ApplyTo(m);
                    // The pool holds 125 voxels, the number the block starts with. It is added
                    // before Prebake, which works from PoolItems.
                    m.PoolItems[ePoolItem::CubeCreator] = PoolDefinition{
                        engine::TemplateRegistry::Get().Find(block_templates::kVoxel), 125};
                });
        poolManager->Prebake();

        blockData.name = "Dirt";
        blockData.BlockHealth = 10;
        engine::GameObject* blockObject = engine::GameObject::Create("Block");
        blockObject->SetLayer(block_templates::kBlockLayerIndex);
        block = blockObject->AddComponent<CountingCube>();
        block->transform().SetPosition({0, 1, 0});
        // The block keeps its kind's data by pointer from the fixture, and is given it before it
        // is initialised.
        block->SetGlobalData(&blockData);
        block->InitializeCube();

        engine::GameObject* input = engine::GameObject::Create("InputButton");
        button = input->AddComponent<engine::ui::Button>();
        auto* widget = input->AddComponent<ButtonPressEvents>();
        engine::GameObject::Create("InputManager")
            ->AddComponentWith<InputManager>([&](InputManager& m) { m._InputButton = widget; });

        character =
            engine::Instantiate(*engine::TemplateRegistry::Get().Find(player_templates::kCharacter),
                                glm::vec3(0, 0, -2.5f), glm::quat(1, 0, 0, 0));
        // The camera stands above and behind the character, which is at z = -2.5, and looks at the
        // block's centre.
        engine::Camera* camera = AddCamera({0, 2.2f, -5.5f});
        camera->transform().LookAt({0, 1, 0});
        Frames(4);  // the block's voxels appear over three frames
    }

    Pool& PoolOf(ePoolItem kind) { return *poolManager->AllPools.Find(kind); }
    // Objects out of the pool are the total less the free ones. PoolOf dereferences the lookup, so
    // the kind must have a pool.
    size_t InUse(ePoolItem kind) { return PoolOf(kind).size() - PoolOf(kind).FreeCount(); }
    // Returns the first object not marked free in the pool's own order, or null if none is out.
    // Tests use it when exactly one is in use.
    engine::GameObject* FirstInUse(ePoolItem kind) {
        for (auto& [object, item] : PoolOf(kind).ObjectsInPool)
            if (!item.Free) return object.get();
        return nullptr;
    }
    Player& player() { return *character->GetComponent<Player>(); }
    // A tap on the middle of the block's near face, through the input button.
    void TapTheBlock() {
        const glm::vec3 screen = engine::Camera::main()->WorldToScreenPoint({0, 1, -0.5f});
        engine::Input::PushPointerMove({screen.x, screen.y});
        // The frame lets the input system take in the pointer move before the click asks where it
        // is.
        Frame();
        button->Click();
    }

    std::optional<WeaponData> weapons;
    ItemsTypes blockData;
    PoolManager* poolManager;
    CountingCube* block;
    engine::ui::Button* button;
    engine::GameObject* character;
};
