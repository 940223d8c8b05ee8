#pragma once
// The block definitions, in progression order, and their stored unlock and selection flags.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/resources.h"
#include "engine/io/result.h"
#include "game/progression/item_type.h"
#include "game/progression/resource_type.h"
#include "game/services/e_sounds.h"

namespace engine {
struct ObjectTemplate;
}

// One block type's definition.
struct ItemsTypes {
    std::string icon;  // picture paths are under the asset root
    // Equals the enumerator name of its type; suffix of its stored keys; shown on the health bar.
    std::string name;
    bool hasDescription = false;
    std::string descriptionKey;
    bool unlockByDefault = false;
    bool selectedByDefault = false;
    std::string itemObject;    // object template name; empty for none
    std::string itemMaterial;  // material name; empty for the block template's own
    std::string TopSprite;
    std::string BottomSprite;
    std::string SideSprite;
    std::int32_t BlockHealth = 0;  // positive in loaded data: hit radii divide by it
    eSounds SoundFX = eSounds::Collectible2;
    // Paid when a block of this type is destroyed; loaded data has XP first and Bill second.
    std::vector<ResourceToReceive> resourcesToRecive;

    std::string UnlockKey() const { return "ItemUnlock" + name; }
    std::string SelectedKey() const { return "ItemSelected" + name; }
    // Stored flags (1 is true, anything else false); each write is flushed at once.
    bool isUnlocked() const;
    void setIsUnlocked(bool unlocked) const;
    bool isSelected() const;
    void setIsSelected(bool selected) const;
};

using OnItemEvent = std::function<void(ItemType)>;

class ItemsData {
public:
    static constexpr const char* kAssetPath = "data/ItemsData.json";

    std::string menuTitle;
    std::string menuTitleLocationKey;
    std::string menuIcon;
    std::vector<ItemsTypes> Items;

    // Raised after the flag is stored and flushed, so handlers see it.
    static inline engine::Event<ItemType> OnItemUnlock;
    static inline engine::Event<ItemType> OnItemSelect;

    // Reads and checks the shipped asset: one record per type, positive health, and an XP then
    // a Bill reward on every block.
    static engine::Result<ItemsData, engine::LoadError> Load(const std::string& path = kAssetPath);

    std::int32_t TotalItems() const { return static_cast<std::int32_t>(Items.size()); }
    // Position of the first record named as `type`, or -1 with an information line.
    std::int32_t GetItemIndexFromType(ItemType type) const;
    std::int32_t GetItemIndex(ItemType itemType) const { return GetItemIndexFromType(itemType); }
    // Null when the type has no record.
    const ItemsTypes* GetItem(ItemType itemType) const;
    // Null, with an error, outside the list.
    const ItemsTypes* GetItemFromIndex(std::int32_t index) const;
    // The type a record defines; kNoItemType, with an error, when none.
    ItemType GetItemType(const ItemsTypes& record) const;

    // Operations on a type without a record change nothing and raise nothing; queries answer
    // false, empty or the defaults of a new record.
    void UnlockItem(ItemType itemType);
    void LockItem(ItemType itemType);
    void SelectItem(ItemType itemType);
    bool IsItemUnlock(ItemType itemType) const;
    bool IsItemSelect(ItemType itemType) const;
    // The record's list itself.
    const std::vector<ResourceToReceive>& GetResourceToReceives(ItemType itemType) const;
    std::string GetIcon(ItemType itemType) const;
    std::string GetItemMaterial(ItemType itemType) const;
    std::string GetItemDescription(ItemType itemType) const;
    bool HasItemDescription(ItemType itemType) const;
    eSounds GetSoundFx(ItemType itemType) const;
    const engine::ObjectTemplate* GetResourceObject(ItemType itemType) const;
    bool HasResourceObject(ItemType itemType) const;
};

// The shipped asset for engine::Resources; a broken file is logged and gives none.
template <>
struct engine::ResourceLoader<ItemsData> {
    static std::vector<std::shared_ptr<ItemsData>> LoadAll();
};
