/*
 * Computes an upgrade's value and cost from its stored level, and raises that level when the rules
 * allow. The level and its maximum fall back to the record's defaults while nothing is stored.
 * Stored items are keyed by uniqueID, so a record needs its identity before its state is used.
 * TryUpgrade first asks CanBeUpgraded, then writes the level and starts the cooldown.
 */
#include "game/progression/upgrade_property.h"

#include <cstdio>
#include <random>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "game/persistence/storage_manager.h"
#include "game/progression/number_rules.h"
#include "game/ui/ui_tools.h"

namespace {

// The engine's real-time clock: unaffected by pause and time scale, restarts every launch.
float Now() {
    return engine::Engine::HasCurrent() ? engine::Time::realtimeSinceStartup() : 0.0f;
}

}  // namespace

bool UpgradeProperty::DependencyRequirement::IsSatisfied() const {
    return engine::Prefs::GetInt(KeyOf(dependencyID, "_CurrentLevel"), 0) >= requiredLevel;
}

std::string UpgradeProperty::KeyOf(std::string_view id, std::string_view suffix) {
    std::string key = "UpgradeProperty_";
    key += id;
    key += suffix;
    return key;
}

std::int32_t UpgradeProperty::CurrentLevel() const {
    // A level once stored wins over defaultLevel, so editing the default reaches only players with
    // nothing stored.
    return engine::Prefs::GetInt(CurrentLevelKey(), defaultLevel);
}
void UpgradeProperty::SetCurrentLevel(std::int32_t level) const {
    engine::Prefs::SetInt(CurrentLevelKey(), level);
}
std::int32_t UpgradeProperty::MaxLevel() const {
    return engine::Prefs::GetInt(MaxLevelKey(), defaultMaxLevel);
}
void UpgradeProperty::SetMaxLevel(std::int32_t level) const {
    engine::Prefs::SetInt(MaxLevelKey(), level);
}
bool UpgradeProperty::IsUnlocked() const {
    return StoredBool::Get(UnlockedKey(), false);
}
void UpgradeProperty::SetIsUnlocked(bool unlocked) const {
    StoredBool::Set(UnlockedKey(), unlocked);
}
float UpgradeProperty::LastUpgradeTime() const {
    return engine::Prefs::GetFloat(LastUpgradeTimeKey(), 0.0f);
}
void UpgradeProperty::SetLastUpgradeTime(float seconds) const {
    engine::Prefs::SetFloat(LastUpgradeTimeKey(), seconds);
}

float UpgradeProperty::CooldownRemaining() const {
    // Stored time 100, cooldown 30 and clock 110 leave 20 seconds; at 140 the -10 becomes 0.
    const float remaining = LastUpgradeTime() + cooldownTimeInSeconds - Now();
    return remaining > 0 ? remaining : 0;
}

bool UpgradeProperty::CanUpgrade() const {
    return CooldownRemaining() <= 0;
}

float UpgradeProperty::GetValueAtLevel(std::int32_t level) const {
    // Rebuilt on each call and passed by address, so it must outlive the calculation below.
    const MarketLevelList list = ConvertToNestedList(valuesListByMarketLevel);
    return FormulaCalculator::CalculateValue(
        valueFormulaType, valueFormulaTypeCustom, level, MaxLevel(), initialValue, valueMultiplier,
        valueAdditioner, X3, X2, X1, A, defaultLevel, marketLevel, logBase, midpoint, steepness,
        maxValue, &list);
}

float UpgradeProperty::GetCostAtLevel(std::int32_t level) const {
    const MarketLevelList list = ConvertToNestedList(costsListByMarketLevel);
    // Unlike the value formula, the cost formula takes marketLevel as a whole number.
    return FormulaCalculator::CalculateCost(
        costFormulaType, costFormulaTypeCustom, level, MaxLevel(), nonLinearCostMultiplier,
        &firstLevelsCosts, initialCost, costMultiplier, costAdditioner, cX3, cX2, cX1, cA,
        defaultLevel, NumberRules::ToInt32(marketLevel), costLogBase, costMidpoint, costSteepness,
        costMaxValue, &list);
}

bool UpgradeProperty::CanBeUpgraded() const {
    if (CurrentLevel() >= MaxLevel()) return false;
    // CanUpgrade would not do here, as it ignores hasCooldown.
    if (hasCooldown && CooldownRemaining() > 0) return false;
    if (!hasDependencies) return true;
    for (const DependencyRequirement& requirement : requiredUpgrades) {
        if (!requirement.IsSatisfied()) return false;
    }
    return true;
}

bool UpgradeProperty::TryUpgrade() const {
    if (!CanBeUpgraded()) return false;
    SetCurrentLevel(NumberRules::Add32(CurrentLevel(), 1));
    if (hasCooldown) SetLastUpgradeTime(Now());
    return true;
}

std::string UpgradeProperty::GetFormattedValue(std::string_view format) const {
    return UITools::ConvertValue(currentValue(), format, "F0");
}

MarketLevelList UpgradeProperty::ConvertToNestedList(const std::vector<ValueField>& fields) {
    MarketLevelList rows;
    rows.reserve(fields.size());
    for (const ValueField& field : fields) rows.push_back(field.value);
    return rows;
}

void UpgradeProperty::GenerateUniqueId() {
    // A new identity would change all the stored keys and detach the property from its saved
    // level.
    if (!uniqueID.empty()) return;
    std::random_device entropy;
    std::uint32_t words[4];
    for (std::uint32_t& word : words) word = entropy();
    // For example 0x12345678 becomes 0x12344678, printed as 1234-4678, so the third group starts
    // with 4.
    words[1] = (words[1] & 0xFFFF0FFFu) | 0x00004000u;  // version 4: random
    // The fourth group then starts with 8, 9, a or b.
    words[2] = (words[2] & 0x3FFFFFFFu) | 0x80000000u;  // the standard variant
    // Room for 32 hex digits, 4 hyphens and the terminator.
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%04x%08x", words[0], words[1] >> 16,
                  words[1] & 0xFFFFu, words[2] >> 16, words[2] & 0xFFFFu, words[3]);
    uniqueID = text;
}

void UpgradeProperty::ResetUniqueId() {
    // The next GenerateUniqueId makes a different identity; what was stored under the old keys
    // stays there but is no longer read through this record.
    if (!uniqueID.empty()) uniqueID.clear();
}
