// Reading WeaponData.json.
#include "engine/io/json_asset.h"
#include "game/foundation/data_asset.h"
#include "game/progression/definition_reading.h"
#include "game/progression/upgrade_property_reader.h"
#include "game/progression/weapon_data.h"

namespace {

// Reads one entry of Items. The grade coverage and the id check come from ReadWeaponData by
// reference, because both must see every weapon of the asset to find missing grades and repeated
// ids.
WeaponTypes ReadWeapon(engine::JsonReader& r, auto& grades, UniqueIdCheck& ids) {
    WeaponTypes weapon;
    weapon.icon = r.File("icon");
    weapon.name = grades.ReadName(r, "name");
    weapon.hasDescription = r.Optional("hasDescription", false);
    // hasDescription has to be read first, as it decides whether the key is required. A key
    // written beside a false flag is still accepted and kept.
    weapon.descriptionKey = weapon.hasDescription ? r.Required<std::string>("descriptionKey")
                                                  : r.Optional("descriptionKey", "");
    engine::JsonReader multiplier = r.Object("PowerMulitplier");
    weapon.PowerMulitplier = ReadUpgradeProperty(multiplier);
    // Given the outer reader and the key, so an error names the weapon that holds the property.
    ids.Check(r, "PowerMulitplier", weapon.PowerMulitplier);
    weapon.ParticleHitEffect = r.Enum("ParticleHitEffect", kPoolItemNames, ePoolItem::Item);
    weapon.unlockByDefault = r.Optional("unlockByDefault", false);
    weapon.selectedByDefault = r.Optional("selectedByDefault", false);
    weapon.SoundFX = r.Enum("SoundFX", kSoundNames, eSounds::Collectible2);
    weapon.resourcesToRecive = r.OptionalList("resourcesToRecive", ReadResourceToReceive);
    r.RejectOtherFields();
    return weapon;
}

WeaponData ReadWeaponData(engine::JsonReader& r) {
    WeaponData data;
    data.menuTitle = r.Required<std::string>("menuTitle");
    data.menuTitleLocationKey = r.Optional("menuTitleLocationKey", "");
    data.menuIcon = r.File("menuIcon");
    EnumeratorCoverage grades(kWeaponTypeNames);
    UniqueIdCheck ids;
    data.Items = r.List("Items", [&](engine::JsonReader& e) { return ReadWeapon(e, grades, ids); });
    // Has to follow the list, since a grade counts as missing only after all entries were read.
    grades.ReportMissing(r, "Items");
    // Chest::RollIndex returns 0 to 5, so five weapons would leave index 5 without a record.
    // Skipped after an earlier failure, when the list may be incomplete.
    if (r.Ok() && data.TotalItems() < WeaponData::kMinimumWeapons) {
        r.Fail("Items", "expected at least 6 weapons, which the chest rolls among");
    }
    r.RejectOtherFields();
    return data;
}

}  // namespace

engine::Result<WeaponData, engine::LoadError> WeaponData::Load(const std::string& path) {
    return engine::LoadJsonAsset(path, ReadWeaponData);
}

std::vector<std::shared_ptr<WeaponData>> engine::ResourceLoader<WeaponData>::LoadAll() {
    return LoadedOrLogged(WeaponData::Load());
}
