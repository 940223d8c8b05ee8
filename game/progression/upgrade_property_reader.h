#pragma once
// Reading an authored UpgradeProperty from its JSON object; shared by the weapon and upgrade
// data assets. Fields may be left out where the record has a default; identity, title and both
// formula types are required.
#include <map>
#include <string>

#include "engine/io/json_reader.h"
#include "game/progression/upgrade_property.h"

UpgradeProperty ReadUpgradeProperty(engine::JsonReader& r);

// Stored levels are keyed by uniqueID, so two properties of one asset must not share one.
class UniqueIdCheck {
public:
    // Reports a repeated id at `key` of `record` (the object holding the property).
    void Check(engine::JsonReader& record, std::string_view key, const UpgradeProperty& property);

private:
    std::map<std::string, std::string> seen_;  // id -> path of its first property
};
