/*
 * Looks up weapon definitions and keeps the player's copies, unlock flags and selection in the
 * preferences. The records themselves never change here: state is stored under keys built from
 * each record's name, which is why the setters are const and why renaming a weapon detaches its
 * saved state. Calls by type go from enumerator to name to index to record, and do nothing or give
 * a fallback when no record matches. Changes are stored and flushed before an event is raised, so
 * listeners read the new state.
 */
#include "game/progression/weapon_data.h"

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/persistence/storage_manager.h"
#include "game/progression/enum_names.h"

namespace {

void StoreAndFlush(const std::string& key, bool value) {
    StoredBool::Set(key, value);
    engine::Prefs::Save();
}

}  // namespace

// Not a plain getter: each call that finds copies writes the unlock flag and flushes. Owning a
// copy therefore outweighs a stored lock at the next read.
std::int32_t WeaponTypes::pickaxeAmount() const {
    const std::int32_t copies = engine::Prefs::GetInt(AmountKey(), 0);
    if (copies > 0) setIsUnlocked(true);
    return copies;
}

// Leaves the unlock flag alone; the next pickaxeAmount() that finds a positive number stores it.
void WeaponTypes::setPickaxeAmount(std::int32_t copies) const {
    engine::Prefs::SetInt(AmountKey(), copies);
    engine::Prefs::Save();
}

bool WeaponTypes::isUnlocked() const {
    // Zero copies alone does not mean a new player, because upgrades are paid in copies. The level
    // test keeps an upgraded starting weapon from getting another free copy after its copies are
    // spent.
    if (unlockByDefault && PowerMulitplier.CurrentLevel() == PowerMulitplier.defaultLevel &&
        pickaxeAmount() == 0) {
        setPickaxeAmount(1);
    }
    // Until a flag is stored, the definition's default answers.
    return StoredBool::Get(UnlockKey(), unlockByDefault);
}

void WeaponTypes::setIsUnlocked(bool unlocked) const {
    StoreAndFlush(UnlockKey(), unlocked);
}

bool WeaponTypes::isSelected() const {
    return StoredBool::Get(SelectedKey(), selectedByDefault);
}

void WeaponTypes::setIsSelected(bool selected) const {
    StoreAndFlush(SelectedKey(), selected);
}

std::int32_t WeaponData::GetItemIndexFromType(eWeaponType type) const {
    const std::string_view name = NameIn(kWeaponTypeNames, type);
    for (std::size_t i = 0; i < Items.size(); ++i) {
        // The empty test keeps a type without a name from matching a record whose name is blank.
        if (!name.empty() && Items[i].name == name) return static_cast<std::int32_t>(i);
    }
    // the same text as the block definitions'
    engine::Log::Info(NameOrNumber(kWeaponTypeNames, type) +
                      " Notfound Update The enum of ItemType");
    return -1;
}

// The pointer refers into Items and is good only until that vector is changed.
const WeaponTypes* WeaponData::GetItem(eWeaponType itemType) const {
    const std::int32_t index = GetItemIndexFromType(itemType);
    return index < 0 ? nullptr : &Items[static_cast<std::size_t>(index)];
}

const WeaponTypes* WeaponData::GetItemFromIndex(std::int32_t index) const {
    // Checked before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= TotalItems()) {
        engine::Log::Error("Weapon index {} is outside the {} weapon definitions", index,
                           TotalItems());
        return nullptr;
    }
    return &Items[static_cast<std::size_t>(index)];
}

// Matches by name and not by address, so a copy of a record works as well.
eWeaponType WeaponData::GetItemType(const WeaponTypes& record) const {
    for (const WeaponTypes& entry : Items) {
        if (entry.name != record.name) continue;
        if (auto type = ParseIn(kWeaponTypeNames, entry.name)) return *type;
    }
    engine::Log::Error("ItemType for " + record.name + " not found. Update the enum of ItemType.");
    return kNoWeaponType;
}

void WeaponData::AddItem(eWeaponType itemType) {
    const WeaponTypes* weapon = GetItem(itemType);
    if (!weapon) return;
    // On a first copy the count goes from 0 to 1 and no unlock is stored yet; the next read sees 1
    // and stores it.
    weapon->setPickaxeAmount(weapon->pickaxeAmount() + 1);
    OnItemAdded.Raise(itemType);
}

void WeaponData::UnlockItem(eWeaponType itemType) {
    const WeaponTypes* weapon = GetItem(itemType);
    if (!weapon) return;
    weapon->setIsUnlocked(true);
    OnItemUnlock.Raise(itemType);
}

// Raises no event, unlike UnlockItem.
void WeaponData::LockItem(eWeaponType itemType) {
    if (const WeaponTypes* weapon = GetItem(itemType)) weapon->setIsUnlocked(false);
}

// Sets this weapon's flag only. The other flags are cleared by RemoveSelectionFromOthers; while
// several are set, GetSelectedWeapon returns the earliest in Items.
void WeaponData::SelectItem(eWeaponType itemType) {
    const WeaponTypes* weapon = GetItem(itemType);
    if (!weapon) return;
    weapon->setIsSelected(true);
    OnItemSelect.Raise(itemType);
}

void WeaponData::RemoveSelectionFromOthers(const WeaponTypes& record) {
    const std::string selected = record.name;  // the record may be one of the entries
    // Writes and flushes once per entry. A name that is not in Items clears every flag, and
    // GetSelectedWeapon then falls back to the first entry.
    for (const WeaponTypes& entry : Items) entry.setIsSelected(entry.name == selected);
}

const WeaponTypes* WeaponData::GetSelectedWeapon() const {
    for (const WeaponTypes& entry : Items) {
        if (entry.isSelected()) return &entry;
    }
    return Items.empty() ? nullptr : &Items.front();
}

// May write: isUnlocked() can hand out the starting weapon's first copy.
bool WeaponData::IsItemUnlock(eWeaponType itemType) const {
    const WeaponTypes* weapon = GetItem(itemType);
    return weapon && weapon->isUnlocked();
}

bool WeaponData::IsItemSelect(eWeaponType itemType) const {
    const WeaponTypes* weapon = GetItem(itemType);
    return weapon && weapon->isSelected();
}

const std::vector<ResourceToReceive>& WeaponData::GetResourceToReceives(
    eWeaponType itemType) const {
    // The method returns a reference, so the empty answer needs an object that outlives the call.
    static const std::vector<ResourceToReceive> kNone;
    const WeaponTypes* weapon = GetItem(itemType);
    return weapon ? weapon->resourcesToRecive : kNone;
}

std::string WeaponData::GetIcon(eWeaponType itemType) const {
    const WeaponTypes* weapon = GetItem(itemType);
    return weapon ? weapon->icon : std::string();
}

std::string WeaponData::GetItemDescription(eWeaponType itemType) const {
    const WeaponTypes* weapon = GetItem(itemType);
    return weapon ? weapon->descriptionKey : std::string();
}

bool WeaponData::HasItemDescription(eWeaponType itemType) const {
    const WeaponTypes* weapon = GetItem(itemType);
    return weapon && weapon->hasDescription;
}

eSounds WeaponData::GetSoundFx(eWeaponType itemType) const {
    const WeaponTypes* weapon = GetItem(itemType);
    return weapon ? weapon->SoundFX : eSounds::Collectible2;
}
