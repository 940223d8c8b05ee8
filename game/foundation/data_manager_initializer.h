#pragma once
// Binds the five definition assets into DataManager when created. It must be
// created before ResourcesManager, which copies the resource definitions.
#include "engine/core/component.h"
#include "game/foundation/data_manager.h"

class DataManagerInitializer : public engine::Component {
public:
    GameData* gameData = nullptr;
    ResourcesData* resourceData = nullptr;
    PowerData* powerData = nullptr;
    ItemsData* itemsData = nullptr;
    WeaponData* weaponData = nullptr;

protected:
    void Awake() override {
        DataManager::Initialize(gameData, resourceData, powerData, itemsData, weaponData);
    }
};
