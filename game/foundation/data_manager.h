#pragma once
// Static access to the five definition data assets. The assets are owned
// elsewhere (the engine's loaded assets); this only points at them.
class GameData;
class ResourcesData;
class PowerData;
class ItemsData;
class WeaponData;

class DataManager {
public:
    DataManager() = delete;

    static void Initialize(GameData* gameDataAsset, ResourcesData* resourceDataAsset,
                           PowerData* powerDataAsset, ItemsData* itemsDataAsset,
                           WeaponData* weaponDataAsset);

    static GameData* GetGameData() { return gameData; }
    static ResourcesData* GetResourcesData() { return resourceData; }
    static PowerData* GetPowerData() { return powerData; }
    static ItemsData* GetItemsData() { return itemsData; }
    static WeaponData* GetWeaponData() { return WeaponData_; }

    // Deletes every key of the preference store. Managers keep their values in memory.
    static void ResetData();

private:
    static inline GameData* gameData = nullptr;
    static inline ResourcesData* resourceData = nullptr;
    static inline PowerData* powerData = nullptr;
    static inline ItemsData* itemsData = nullptr;
    static inline WeaponData* WeaponData_ =
        nullptr;  // named `WeaponData`, which the type takes here
};
