// Reading PowerData.json.
#include "engine/io/json_asset.h"
#include "game/foundation/data_asset.h"
#include "game/progression/definition_reading.h"
#include "game/progression/power_data.h"
#include "game/progression/upgrade_property_reader.h"

namespace {

// `types` and `ids` belong to the whole list and come in by reference, so an entry is checked
// against those read before it.
PowerUpgradeData::UpgradeDataProperties ReadEntry(engine::JsonReader& r, auto& types,
                                                  UniqueIdCheck& ids) {
    PowerUpgradeData::UpgradeDataProperties entry;
    entry.type = types.Read(r, "type");
    engine::JsonReader property = r.Object("property");
    entry.property = ReadUpgradeProperty(property);
    ids.Check(r, "property", entry.property);
    entry.description = r.Optional("description", "");
    // Has to follow the reads above, since it is given no field names and can accept only what was
    // already asked for.
    r.RejectOtherFields();
    return entry;
}

PowerUpgradeData ReadUpgradeSet(engine::JsonReader& r) {
    PowerUpgradeData set;
    set.propertiesToAdd = r.OptionalList("propertiesToAdd",
                                         [](engine::JsonReader& e) { return e.As<std::string>(); });
    // Declared outside the lambda so that one pair of checkers sees the whole list; made anew per
    // entry, they could not notice a repeated type or identity.
    EnumeratorCoverage types(kPowerPropertyTypeNames);
    UniqueIdCheck ids;
    set.properties =
        r.List("properties", [&](engine::JsonReader& e) { return ReadEntry(e, types, ids); });
    // Only after the whole list has been read is it known which types have no entry.
    types.ReportMissing(r, "properties");
    r.RejectOtherFields();
    return set;
}

PowerData ReadPowerData(engine::JsonReader& r) {
    PowerData data;
    data.menuTitle = r.Required<std::string>("menuTitle");
    data.menuTitleLocationKey = r.Optional("menuTitleLocationKey", "");
    data.menuIcon = r.File("menuIcon");
    // Needs a name because ReadUpgradeSet takes a non-const reference, which a temporary cannot
    // bind to.
    engine::JsonReader set = r.Object("upgradeData");
    data.upgradeData = ReadUpgradeSet(set);
    r.RejectOtherFields();
    return data;
}

}  // namespace

engine::Result<PowerData, engine::LoadError> PowerData::Load(const std::string& path) {
    return engine::LoadJsonAsset(path, ReadPowerData);
}

std::vector<std::shared_ptr<PowerData>> engine::ResourceLoader<PowerData>::LoadAll() {
    return LoadedOrLogged(PowerData::Load());
}
