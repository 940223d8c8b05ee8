/*
 * Answers questions about block types by finding the type's record in Items and reading either its
 * fixed fields or its stored flags. Queries by type share one path: type to name, name to index,
 * index to a pointer that is null when there is no record, which the caller turns into a neutral
 * answer. The records themselves stay unchanged; unlock and selection live in the preference store
 * under keys built from the record's name, so two records with one name would share their flags.
 */
#include "game/progression/items_data.h"

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/persistence/storage_manager.h"
#include "game/progression/enum_names.h"
#include "game/progression/template_lookup.h"

namespace {

void StoreAndFlush(const std::string& key, bool value) {
    StoredBool::Set(key, value);
    engine::Prefs::Save();
}

}  // namespace

bool ItemsTypes::isUnlocked() const {
    return StoredBool::Get(UnlockKey(), unlockByDefault);
}
void ItemsTypes::setIsUnlocked(bool unlocked) const {
    StoreAndFlush(UnlockKey(), unlocked);
}
bool ItemsTypes::isSelected() const {
    return StoredBool::Get(SelectedKey(), selectedByDefault);
}
void ItemsTypes::setIsSelected(bool selected) const {
    StoreAndFlush(SelectedKey(), selected);
}

std::int32_t ItemsData::GetItemIndexFromType(ItemType type) const {
    const std::string_view name = NameIn(kItemTypeNames, type);
    for (std::size_t i = 0; i < Items.size(); ++i) {
        // An empty name matches nothing, so a type without a name cannot pick up a record whose
        // name is empty too.
        if (!name.empty() && Items[i].name == name) return static_cast<std::int32_t>(i);
    }
    engine::Log::Info(NameOrNumber(kItemTypeNames, type) + " Notfound Update The enum of ItemType");
    return -1;
}

const ItemsTypes* ItemsData::GetItem(ItemType itemType) const {
    const std::int32_t index = GetItemIndexFromType(itemType);
    // The pointer leads into Items itself, so growing or shrinking the list can leave it dangling.
    return index < 0 ? nullptr : &Items[static_cast<std::size_t>(index)];
}

const ItemsTypes* ItemsData::GetItemFromIndex(std::int32_t index) const {
    // With eight records, 0 to 7 pass; 8 and -1 do not.
    if (index < 0 || index >= TotalItems()) {
        engine::Log::Error("Block index {} is outside the {} block definitions", index,
                           TotalItems());
        return nullptr;
    }
    return &Items[static_cast<std::size_t>(index)];
}

// Compares names, not addresses, so a copy of a record works too. The name must be both in Items
// and in kItemTypeNames; failing either ends in the error.
ItemType ItemsData::GetItemType(const ItemsTypes& record) const {
    for (const ItemsTypes& entry : Items) {
        if (entry.name != record.name) continue;
        if (auto type = ParseIn(kItemTypeNames, entry.name)) return *type;
    }
    engine::Log::Error("ItemType for " + record.name + " not found. Update the enum of ItemType.");
    return kNoItemType;
}

void ItemsData::UnlockItem(ItemType itemType) {
    const ItemsTypes* item = GetItem(itemType);
    if (!item) return;
    item->setIsUnlocked(true);
    // Raised even if the flag was already set.
    OnItemUnlock.Raise(itemType);
}

void ItemsData::LockItem(ItemType itemType) {
    // Unlike unlocking, this raises no event.
    if (const ItemsTypes* item = GetItem(itemType)) item->setIsUnlocked(false);
}

void ItemsData::SelectItem(ItemType itemType) {
    const ItemsTypes* item = GetItem(itemType);
    if (!item) return;
    // Writes this record's flag alone; the flags of other records stay as they are.
    item->setIsSelected(true);
    OnItemSelect.Raise(itemType);
}

bool ItemsData::IsItemUnlock(ItemType itemType) const {
    const ItemsTypes* item = GetItem(itemType);
    return item && item->isUnlocked();
}

bool ItemsData::IsItemSelect(ItemType itemType) const {
    const ItemsTypes* item = GetItem(itemType);
    return item && item->isSelected();
}

const std::vector<ResourceToReceive>& ItemsData::GetResourceToReceives(ItemType itemType) const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::vector<ResourceToReceive> kNone;
    const ItemsTypes* item = GetItem(itemType);
    return item ? item->resourcesToRecive : kNone;
}

std::string ItemsData::GetIcon(ItemType itemType) const {
    const ItemsTypes* item = GetItem(itemType);
    return item ? item->icon : std::string();
}

std::string ItemsData::GetItemMaterial(ItemType itemType) const {
    const ItemsTypes* item = GetItem(itemType);
    return item ? item->itemMaterial : std::string();
}

std::string ItemsData::GetItemDescription(ItemType itemType) const {
    const ItemsTypes* item = GetItem(itemType);
    return item ? item->descriptionKey : std::string();
}

bool ItemsData::HasItemDescription(ItemType itemType) const {
    const ItemsTypes* item = GetItem(itemType);
    return item && item->hasDescription;
}

eSounds ItemsData::GetSoundFx(ItemType itemType) const {
    const ItemsTypes* item = GetItem(itemType);
    return item ? item->SoundFX : eSounds::Collectible2;
}

const engine::ObjectTemplate* ItemsData::GetResourceObject(ItemType itemType) const {
    const ItemsTypes* item = GetItem(itemType);
    if (!item) return nullptr;
    const engine::ObjectTemplate* found = FindRegisteredTemplate(item->itemObject);
    if (!found) engine::Log::Error("No world object found for the block " + item->name);
    return found;
}

bool ItemsData::HasResourceObject(ItemType itemType) const {
    const ItemsTypes* item = GetItem(itemType);
    // Makes the same lookup as GetResourceObject but logs no error when the template is absent, so
    // it suits blocks that may have none.
    return item && FindRegisteredTemplate(item->itemObject) != nullptr;
}
