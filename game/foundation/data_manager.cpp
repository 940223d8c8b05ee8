/*
 * Stores the asset pointers that the getters return; until Initialize runs they are null.
 */
#include "game/foundation/data_manager.h"

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"

void DataManager::Initialize(GameData* gameDataAsset, ResourcesData* resourceDataAsset,
                             PowerData* powerDataAsset, ItemsData* itemsDataAsset,
                             WeaponData* weaponDataAsset) {
    gameData = gameDataAsset;
    resourceData = resourceDataAsset;
    powerData = powerDataAsset;
    itemsData = itemsDataAsset;
    WeaponData_ = weaponDataAsset;
}

void DataManager::ResetData() {
    // This clears the whole store, the challenge wins of each block level included.
    engine::Prefs::DeleteAll();
    engine::Log::Info("Data Reset Succes");
}
