/*
 * Turns a resource kind into its definition by enumerator name, then reads or writes the balance
 * in the preference store under a key ending in that name. The definitions hold no copy of a
 * balance, so a query sees the latest write and changing a balance leaves the definition
 * untouched. Operations reach a definition through Find, whose null result marks a kind that has
 * none.
 */
#include "game/progression/resources_data.h"

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/progression/template_lookup.h"

float ResourcesTypes::amount() const {
    return engine::Prefs::GetFloat(AmountKey(), 0.0f);
}

void ResourcesTypes::setAmount(float value) const {
    engine::Prefs::SetFloat(AmountKey(), value);
}

std::int32_t ResourcesData::GetResourceIndexFromType(ResourceType type) const {
    const std::string_view name = NameIn(kResourceTypeNames, type);
    for (std::size_t i = 0; i < Ressources.size(); ++i) {
        // A value outside the table has an empty name, which must not match a definition left
        // without one.
        if (!name.empty() && Ressources[i].name == name) return static_cast<std::int32_t>(i);
    }
    engine::Log::Info(NameOrNumber(kResourceTypeNames, type) +
                      " Notfound Update The enum of ResourceTypes");
    return -1;
}

const ResourcesTypes* ResourcesData::Find(ResourceType type) const {
    const std::int32_t index = GetResourceIndexFromType(type);
    // Points into Ressources, so the result is good only until that vector is changed.
    return index < 0 ? nullptr : &Ressources[static_cast<std::size_t>(index)];
}

void ResourcesData::AddResources(ResourceType resourceType, float amount) {
    if (const ResourcesTypes* r = Find(resourceType)) r->setAmount(r->amount() + amount);
}

void ResourcesData::RemoveResources(ResourceType resourceType, float amount) {
    const ResourcesTypes* r = Find(resourceType);
    // All or nothing: with 50 stored, removing 60 leaves 50 and removing 50 leaves 0. The caller
    // is not told which happened.
    if (r && amount <= r->amount()) r->setAmount(r->amount() - amount);
}

void ResourcesData::SetAmount(ResourceType resourceType, float amount) {
    if (const ResourcesTypes* r = Find(resourceType)) r->setAmount(amount);
}

bool ResourcesData::AreResourcesAvailable(ResourceType resourceType, float amount) const {
    const ResourcesTypes* r = Find(resourceType);
    return r && amount <= r->amount();
}

bool ResourcesData::CheckMultipleResourcesAvailable(const ResourceAmounts& amounts) const {
    for (const auto& [type, amount] : amounts) {
        // Stops at the first shortfall; an empty list counts as affordable.
        if (!AreResourcesAvailable(type, amount)) return false;
    }
    return true;
}

float ResourcesData::AvailableAmount(ResourceType resourceType) const {
    const ResourcesTypes* r = Find(resourceType);
    return r ? r->amount() : 0.0f;
}

float ResourcesData::MissingResources(ResourceType resourceType, std::int32_t amount) const {
    const float missing = static_cast<float>(amount) - AvailableAmount(resourceType);
    // Needing 30 with 12.5 stored gives 17.5; needing 10 gives 0 rather than -2.5.
    return missing > 0 ? missing : 0.0f;
}

std::string ResourcesData::GetIcon(ResourceType resourcesType) const {
    const ResourcesTypes* r = Find(resourcesType);
    return r ? r->icon : std::string();
}

std::string ResourcesData::GetAddBtn(ResourceType resourcesType) const {
    const ResourcesTypes* r = Find(resourcesType);
    return r ? r->AddBtn : std::string();
}

bool ResourcesData::HasCustomAddBtn(ResourceType resourcesType) const {
    const ResourcesTypes* r = Find(resourcesType);
    return r && r->customAddBtn;
}

eSounds ResourcesData::GetSoundFx(ResourceType resourcesType) const {
    const ResourcesTypes* r = Find(resourcesType);
    return r ? r->SoundFX : eSounds::Collectible2;
}

const engine::ObjectTemplate* ResourcesData::GetResourceObject(ResourceType resourceType) const {
    const ResourcesTypes* r = Find(resourceType);
    if (!r) return nullptr;
    const engine::ObjectTemplate* found = FindRegisteredTemplate(r->resourceObject);
    if (!found) {
        // Also reached when resourceObject is empty, since FindRegisteredTemplate answers null for
        // that; HasResourceObject asks the same without this error.
        engine::Log::Error("No world object found for the resource " + r->name);
    }
    return found;
}

bool ResourcesData::HasResourceObject(ResourceType resourceType) const {
    const ResourcesTypes* r = Find(resourceType);
    return r && FindRegisteredTemplate(r->resourceObject) != nullptr;
}
