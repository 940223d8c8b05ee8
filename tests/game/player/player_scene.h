#pragma once
// Small scenes for the player's tests: a bare player in front of a box it can tap, and the
// whole character with pools, a block, the input button and a camera.
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "game/foundation/data_manager.h"
#include "game/player/player.h"
#include "game/rewards/resources_manager.h"
#include "game/services/input_manager.h"
#include "game/services/pool_manager.h"
#include "tests/game/progression/resource_definitions.h"
#include "tests/support/game_fixture.h"

class PlayerFixture : public GameFixture {
protected:
    PlayerFixture() {
        ResourcesManager::resourcesData = &resources;
        DataManager::Initialize(nullptr, &resources, nullptr, nullptr, nullptr);
    }
    ~PlayerFixture() override {
        DataManager::Initialize(nullptr, nullptr, nullptr, nullptr, nullptr);
        ResourcesManager::resourcesData = nullptr;
    }

    // A camera 5 units in front of the origin, looking at it.
    engine::Camera* AddCamera(glm::vec3 position = {0, 0, -5}) {
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform().SetPosition(position);
        return go->AddComponent<engine::Camera>();
    }
    // A static box the taps can land on.
    engine::GameObject* AddTarget(glm::vec3 position = {0, 0, 0}) {
        engine::GameObject* go = engine::GameObject::Create("Target");
        go->transform().SetPosition(position);
        go->AddComponent<engine::BoxCollider>();
        return go;
    }
    // A player with no animator and no throwers, standing 3 units before the origin,
    // with a distinct face for each mood.
    Player* AddBarePlayer() {
        engine::GameObject* go = engine::GameObject::Create("Player");
        go->transform().SetPosition({0, 0, -3});
        return go->AddComponentWith<Player>([](Player& p) {
            PlayerSkin& s = p._PlayerSkin;
            s._IdleModeSprite = Picture("idle");
            s._AngryMode = Picture("angry");
            s._HappyMode = Picture("happy");
            s._TiredSprite = Picture("tired");
            s._PowermodeSprite = Picture("power");
            s._Playermat = engine::Material::Create();
        });
    }
    static std::shared_ptr<engine::Texture> Picture(const char* name) {
        return engine::Texture::Create(engine::Image(1, 1), name);
    }
    static std::string FaceOf(Player& p) {
        auto t = p._PlayerSkin._Playermat->GetTexture(PlayerSkin::TextureAssign);
        return t ? t->name() : "";
    }
    // Puts the pointer on the screen point of `world` and taps.
    void TapAt(glm::vec3 world) {
        const glm::vec3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        engine::Input::PushPointerMove({screen.x, screen.y});
        Frame();
        InputManager::OnMouseClicked.Raise();
    }
    void TapAtScreen(glm::vec2 screen) {
        engine::Input::PushPointerMove(screen);
        Frame();
        InputManager::OnMouseClicked.Raise();
    }

    ResourcesData resources = FourResources();
};
