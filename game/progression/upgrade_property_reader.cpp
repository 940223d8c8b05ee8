/*
 * Turns the JSON object of one upgrade into an UpgradeProperty, going down into small readers for
 * market levels, special levels and dependencies. ReadUpgradeProperty passes the record's own
 * values as fallbacks, so the defaults live in the struct and not here. Problems are recorded on
 * the JsonReader instead of being returned, so a caller has to look at its state before trusting
 * the result. UniqueIdCheck then runs on finished properties and remembers ids across all the
 * calls made on one instance.
 */
#include "game/progression/upgrade_property_reader.h"

#include <string_view>

#include "game/progression/resource_type.h"

namespace {

// Levels are counts of purchases: past ten thousand a formula only overflows.
const engine::ValueRange<int> kLevels = engine::Between(0, 10000);
// A multiplier of 0 or less makes every later level free or worthless.
const engine::ValueRange<float> kMultiplier = engine::GreaterThan(0.f);

// One entry of a market level list: an object whose "value" holds the numbers, so the file nests a
// list of objects, each with its own list.
UpgradeProperty::ValueField ReadValueField(engine::JsonReader& r) {
    UpgradeProperty::ValueField field;
    field.value = r.OptionalList("value", [](engine::JsonReader& e) { return e.As<float>(); });
    // Stays after the last read: the reader gets no list of names, so it can only tell unknown
    // fields by what was asked for before. A new field must be read above this line, or files
    // using it are refused.
    r.RejectOtherFields();
    return field;
}

UpgradeProperty::DependencyRequirement ReadDependency(engine::JsonReader& r) {
    UpgradeProperty::DependencyRequirement dependency;
    dependency.dependencyID = r.Required<std::string>("dependencyID");
    // Held to the same limits as defaultLevel and defaultMaxLevel.
    dependency.requiredLevel = r.Required<int>("requiredLevel", kLevels);
    r.RejectOtherFields();
    return dependency;
}

// Neither end has a default, so an open-ended range cannot be written by leaving one out.
LevelRange ReadLevelRange(engine::JsonReader& r) {
    LevelRange range;
    range.From = r.Required<int>("From");
    range.To = r.Required<int>("To");
    r.RejectOtherFields();
    return range;
}

SpecialLevelsResourcesNeeded ReadResourceNeeded(engine::JsonReader& r) {
    SpecialLevelsResourcesNeeded need;
    need.ressourceType = r.Enum("ressourceType", kResourceTypeNames);
    need.ressourceAmount = r.Required<float>("ressourceAmount", engine::AtLeast(0.f));
    need.scaleWithLevel = r.Optional("scaleWithLevel", false);
    // Given without a limit, unlike the amount, and 0 when left out.
    need.scaleFactor = r.Optional("scaleFactor", 0.0f);
    r.RejectOtherFields();
    return need;
}

// The selectors (SpecificLevels, LevelRanges, LevelAfter, ModuloValue) are all optional whatever
// RequirementType says, so a record needs to write only those it uses. Absent numbers become 0.
SpecialLevelRequirement ReadSpecialLevel(engine::JsonReader& r) {
    SpecialLevelRequirement special;
    special.RequirementType = r.Enum("RequirementType", kRequirementTypeNames);
    special.SpecificLevels =
        r.OptionalList("SpecificLevels", [](engine::JsonReader& e) { return e.As<int>(); });
    special.LevelRanges = r.OptionalList("LevelRanges", ReadLevelRange);
    special.LevelAfter = r.Optional("LevelAfter", 0);
    special.ModuloValue = r.Optional("ModuloValue", 0);
    special.resourcesNeeded = r.OptionalList("resourcesNeeded", ReadResourceNeeded);
    r.RejectOtherFields();
    return special;
}

// Shared by the value and the cost tables. For example, [{"value": [1, 2]}, {"value": [3]}] gives
// two fields, the first with two numbers and the second with one.
std::vector<UpgradeProperty::ValueField> ReadMarketLevels(engine::JsonReader& r,
                                                          std::string_view key) {
    return r.OptionalList(key, ReadValueField);
}

}  // namespace

UpgradeProperty ReadUpgradeProperty(engine::JsonReader& r) {
    UpgradeProperty p;
    p.Title = r.Required<std::string>("Title");
    p.LocalizationKey = r.Optional("LocalizationKey", "");
    p.uniqueID = r.Required<std::string>("uniqueID");
    // Tested only while nothing has failed, so an id left empty by an earlier error is not
    // reported again as a blank one.
    if (r.Ok() && p.uniqueID.empty()) {
        r.Fail("uniqueID", "expected an identity, found \"\" (levels are stored under it)");
    }
    p.icon = r.OptionalFile("icon");
    p.defaultLevel = r.Optional("defaultLevel", p.defaultLevel, kLevels);
    p.defaultMaxLevel = r.Optional("defaultMaxLevel", p.defaultMaxLevel, kLevels);
    // Compares the values after defaults are applied, so a file that sets only defaultLevel can
    // fail here too. Levels 5 and 3 give "expected at least defaultLevel (5), found 3"; equal
    // levels pass.
    if (r.Ok() && p.defaultMaxLevel < p.defaultLevel) {
        r.Fail("defaultMaxLevel", "expected at least defaultLevel (" +
                                      std::to_string(p.defaultLevel) + "), found " +
                                      std::to_string(p.defaultMaxLevel));
    }
    p.doesRequiredLevel = r.Optional("doesRequiredLevel", p.doesRequiredLevel);
    p.LevelRequired = r.Optional("LevelRequired", p.LevelRequired, kLevels);
    p.marketLevel = r.Optional("marketLevel", p.marketLevel);
    p.hasCooldown = r.Optional("hasCooldown", p.hasCooldown);
    p.cooldownTimeInSeconds =
        r.Optional("cooldownTimeInSeconds", p.cooldownTimeInSeconds, engine::AtLeast(0.f));

    // No fallback is passed, which makes the formula type required; the custom type below has one
    // and may be left out.
    p.valueFormulaType = r.Enum("valueFormulaType", kFormulaTypeNames);
    p.initialValue = r.Optional("initialValue", p.initialValue);
    p.valueAdditioner = r.Optional("valueAdditioner", p.valueAdditioner);
    // Of the value parameters, this one alone carries a limit; the others may be zero or negative.
    p.valueMultiplier = r.Optional("valueMultiplier", p.valueMultiplier, kMultiplier);
    p.logBase = r.Optional("logBase", p.logBase);
    p.midpoint = r.Optional("midpoint", p.midpoint);
    p.steepness = r.Optional("steepness", p.steepness);
    p.maxValue = r.Optional("maxValue", p.maxValue);
    p.X3 = r.Optional("X3", p.X3);
    p.X2 = r.Optional("X2", p.X2);
    p.X1 = r.Optional("X1", p.X1);
    p.A = r.Optional("A", p.A);
    p.valueFormulaTypeCustom =
        r.Enum("valueFormulaTypeCustom", kFormulaTypeCustomNames, p.valueFormulaTypeCustom);
    p.valuesListByMarketLevel = ReadMarketLevels(r, "valuesListByMarketLevel");

    // The cost half repeats the value half with its own fields, so a parameter added to one
    // formula set usually needs its twin in the other. firstLevelsCosts and
    // nonLinearCostMultiplier exist only on this side.
    p.costFormulaType = r.Enum("costFormulaType", kFormulaTypeNames);
    p.initialCost = r.Optional("initialCost", p.initialCost);
    p.costMultiplier = r.Optional("costMultiplier", p.costMultiplier, kMultiplier);
    p.nonLinearCostMultiplier = r.Optional("nonLinearCostMultiplier", p.nonLinearCostMultiplier);
    p.firstLevelsCosts =
        r.OptionalList("firstLevelsCosts", [](engine::JsonReader& e) { return e.As<int>(); });
    p.costAdditioner = r.Optional("costAdditioner", p.costAdditioner);
    p.costLogBase = r.Optional("costLogBase", p.costLogBase);
    p.costMidpoint = r.Optional("costMidpoint", p.costMidpoint);
    p.costSteepness = r.Optional("costSteepness", p.costSteepness);
    p.costMaxValue = r.Optional("costMaxValue", p.costMaxValue);
    p.cX3 = r.Optional("cX3", p.cX3);
    p.cX2 = r.Optional("cX2", p.cX2);
    p.cX1 = r.Optional("cX1", p.cX1);
    p.cA = r.Optional("cA", p.cA);
    p.costFormulaTypeCustom =
        r.Enum("costFormulaTypeCustom", kFormulaTypeCustomNames, p.costFormulaTypeCustom);
    p.costsListByMarketLevel = ReadMarketLevels(r, "costsListByMarketLevel");

    p.resourceTypeNeeded = r.Enum("resourceTypeNeeded", kResourceTypeNames, p.resourceTypeNeeded);
    p.specialLevels = r.OptionalList("specialLevels", ReadSpecialLevel);
    p.hasDependencies = r.Optional("hasDependencies", p.hasDependencies);
    p.requiredUpgrades = r.OptionalList("requiredUpgrades", ReadDependency);
    r.RejectOtherFields();
    return p;
}

void UniqueIdCheck::Check(engine::JsonReader& record, std::string_view key,
                          const UpgradeProperty& property) {
    // A record that already failed may hold a half-read property, and its id would only cause a
    // misleading second error.
    if (!record.Ok()) return;
    // At the root the path is empty and the key stands alone; otherwise a record at X with key K
    // is stored as "X.K".
    const std::string path =
        record.Path().empty() ? std::string(key) : record.Path() + "." + std::string(key);
    // emplace leaves an existing entry untouched, so a third use of an id is still reported
    // against the first property that had it.
    auto [it, added] = seen_.emplace(property.uniqueID, path);
    if (!added) {
        record.Fail(key, "uniqueID \"" + property.uniqueID + "\" is already used by " + it->second);
    }
}
