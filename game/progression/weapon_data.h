#pragma once
// The weapon definitions, the copies the player owns of each, and which one is selected.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/resources.h"
#include "engine/io/result.h"
#include "game/progression/e_weapon_type.h"
#include "game/progression/resource_type.h"
#include "game/progression/upgrade_property.h"
#include "game/services/e_pool_item.h"
#include "game/services/e_sounds.h"

// One weapon grade's definition.
struct WeaponTypes {
    std::string icon;  // picture path under the asset root
    // Equals the enumerator name of its grade; suffix of its stored keys; shown as its name.
    std::string name;
    bool hasDescription = false;
    std::string descriptionKey;
    // The damage multiplier; its upgrade cost is counted in copies of this weapon.
    UpgradeProperty PowerMulitplier;
    ePoolItem ParticleHitEffect = ePoolItem::Item;
    bool unlockByDefault = false;  // also marks the starting weapon
    bool selectedByDefault = false;
    eSounds SoundFX = eSounds::Collectible2;
    std::vector<ResourceToReceive> resourcesToRecive;

    std::string UnlockKey() const { return "WeaponUnlock" + name; }
    std::string SelectedKey() const { return "WeaponSelected" + name; }
    std::string AmountKey() const { return "pickaxeAmount" + name; }

    // Copies owned. Reading a positive number also stores the weapon as unlocked.
    std::int32_t pickaxeAmount() const;
    void setPickaxeAmount(std::int32_t copies) const;
    // The starting weapon is given its first copy by the first read, then the stored flag.
    bool isUnlocked() const;
    void setIsUnlocked(bool unlocked) const;
    bool isSelected() const;
    void setIsSelected(bool selected) const;
};

using OnWeaponEvent = std::function<void(eWeaponType)>;

class WeaponData {
public:
    static constexpr const char* kAssetPath = "data/WeaponData.json";
    // The chest rolls an index among the first six weapons.
    static constexpr int kMinimumWeapons = 6;

    std::string menuTitle;
    std::string menuTitleLocationKey;
    std::string menuIcon;
    std::vector<WeaponTypes> Items;  // order of the weapon screen and of the fallback selection

    // Raised after the flag or amount is stored and flushed.
    static inline engine::Event<eWeaponType> OnItemUnlock;
    static inline engine::Event<eWeaponType> OnItemSelect;
    static inline engine::Event<eWeaponType> OnItemAdded;

    // Reads and checks the shipped asset: one record per grade and distinct multiplier ids.
    static engine::Result<WeaponData, engine::LoadError> Load(const std::string& path = kAssetPath);

    std::int32_t TotalItems() const { return static_cast<std::int32_t>(Items.size()); }
    // Position of the first record named as `type`, or -1 with an information line.
    std::int32_t GetItemIndexFromType(eWeaponType type) const;
    std::int32_t GetItemIndex(eWeaponType itemType) const { return GetItemIndexFromType(itemType); }
    const WeaponTypes* GetItem(eWeaponType itemType) const;
    // Null, with an error, outside the list.
    const WeaponTypes* GetItemFromIndex(std::int32_t index) const;
    // The grade a record defines; kNoWeaponType, with an error, when none.
    eWeaponType GetItemType(const WeaponTypes& record) const;

    // Operations on a grade without a record change nothing and raise nothing.
    void AddItem(eWeaponType itemType);
    void UnlockItem(eWeaponType itemType);
    void LockItem(eWeaponType itemType);
    void SelectItem(eWeaponType itemType);
    // Makes `record` the only selected weapon; raises nothing.
    void RemoveSelectionFromOthers(const WeaponTypes& record);
    // The first selected entry, else the first entry (null only for an empty list).
    const WeaponTypes* GetSelectedWeapon() const;
    bool IsItemUnlock(eWeaponType itemType) const;
    bool IsItemSelect(eWeaponType itemType) const;
    const std::vector<ResourceToReceive>& GetResourceToReceives(eWeaponType itemType) const;
    std::string GetIcon(eWeaponType itemType) const;
    std::string GetItemDescription(eWeaponType itemType) const;
    bool HasItemDescription(eWeaponType itemType) const;
    eSounds GetSoundFx(eWeaponType itemType) const;
};

// The shipped asset for engine::Resources; a broken file is logged and gives none.
template <>
struct engine::ResourceLoader<WeaponData> {
    static std::vector<std::shared_ptr<WeaponData>> LoadAll();
};
