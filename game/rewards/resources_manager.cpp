/*
 * Answers balance questions and applies balance changes by forwarding to one shared definitions
 * pointer, which is null until OnAwakeEvent copies it from DataManager. Adding, removing and
 * setting each store the new amount first, then raise OnBalanceChanged with the signed difference,
 * then OnCurrencyChange through UpdateText. Without definitions, the writers leave the balances
 * alone and the queries fall back to a neutral answer such as zero, false or an empty string.
 */
#include "game/rewards/resources_manager.h"

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/foundation/data_manager.h"

namespace {

// The definitions, or null with a warning: operations before start-up have nothing to act on.
ResourcesData* Definitions() {
    if (ResourcesManager::resourcesData == nullptr) {
        engine::Log::Warning("ResourcesManager has no resource definitions yet");
    }
    return ResourcesManager::resourcesData;
}

// The definitions when they hold the kind (the lookup reports a missing one), else null.
ResourcesData* DefinitionsOf(ResourceType type) {
    ResourcesData* data = Definitions();
    return data && data->GetResourceIndexFromType(type) >= 0 ? data : nullptr;
}

}  // namespace

std::string ResourcesManager::UnlockedKey(ResourceType type) {
    return "resourceUnlocked" + NameOrNumber(kResourceTypeNames, type);
}

void ResourcesManager::OnAwakeEvent() {
    // Copied once, so DataManager must already hold the definitions when this manager wakes.
    resourcesData = DataManager::GetResourcesData();
}

void ResourcesManager::AddResources(ResourceType resourcesType, float amount) {
    const std::string marker = UnlockedKey(resourcesType);
    // Written only while the key is absent, and before the definitions are checked, so the marker
    // does not depend on the add below going through.
    if (!engine::Prefs::HasKey(marker)) engine::Prefs::SetInt(marker, 1);
    ResourcesData* data = DefinitionsOf(resourcesType);
    if (!data) return;
    data->AddResources(resourcesType, amount);
    OnBalanceChanged.Raise(resourcesType, BalanceChange::Added, amount);
    UpdateText(resourcesType);
}

void ResourcesManager::RemoveResources(ResourceType resourceType, std::int32_t amount) {
    // This check is also false when there are no definitions, which is why resourcesData can be
    // used directly below.
    if (!AreResourcesAvailable(resourceType, amount)) return;
    resourcesData->RemoveResources(resourceType, static_cast<float>(amount));
    OnBalanceChanged.Raise(resourceType, BalanceChange::Removed, -static_cast<float>(amount));
    UpdateText(resourceType);
}

void ResourcesManager::SetAmount(ResourceType resourceType, float amount) {
    ResourcesData* data = DefinitionsOf(resourceType);
    if (!data) return;
    // Read before the write, because the event carries the difference: going from 50 to 20 raises
    // -30.
    const float before = data->AvailableAmount(resourceType);
    data->SetAmount(resourceType, amount);
    OnBalanceChanged.Raise(resourceType, BalanceChange::Set, amount - before);
    UpdateText(resourceType);
}

bool ResourcesManager::AreResourcesAvailable(ResourceType resourceType, std::int32_t amount) {
    ResourcesData* data = Definitions();
    return data && data->AreResourcesAvailable(resourceType, static_cast<float>(amount));
}

bool ResourcesManager::CheckMultipleResourcesAvailable(const ResourceAmounts& amounts) {
    // An empty price is affordable even before the definitions exist, and asking about it logs no
    // warning.
    if (amounts.empty()) return true;
    ResourcesData* data = Definitions();
    return data && data->CheckMultipleResourcesAvailable(amounts);
}

float ResourcesManager::AvailableAmount(ResourceType resourcesType) {
    ResourcesData* data = Definitions();
    return data ? data->AvailableAmount(resourcesType) : 0.0f;
}

float ResourcesManager::MissingResources(ResourceType resourcesType, std::int32_t amount) {
    ResourcesData* data = Definitions();
    // With no definitions the balance counts as zero, so a positive amount is missing in full: 25
    // gives 25, while -5 gives 0.
    if (!data) return amount > 0 ? static_cast<float>(amount) : 0.0f;
    return data->MissingResources(resourcesType, amount);
}

std::string ResourcesManager::GetIcon(ResourceType resourcesType) {
    ResourcesData* data = Definitions();
    return data ? data->GetIcon(resourcesType) : std::string();
}

std::string ResourcesManager::GetAddBtn(ResourceType resourcesType) {
    ResourcesData* data = Definitions();
    return data ? data->GetAddBtn(resourcesType) : std::string();
}

bool ResourcesManager::HasCustomAddBtn(ResourceType resourcesType) {
    ResourcesData* data = Definitions();
    return data && data->HasCustomAddBtn(resourcesType);
}

eSounds ResourcesManager::GetSoundFx(ResourceType resourcesType) {
    ResourcesData* data = Definitions();
    return data ? data->GetSoundFx(resourcesType) : eSounds::Collectible2;
}

const engine::ObjectTemplate* ResourcesManager::GetResourceObject(ResourceType resourceType) {
    ResourcesData* data = Definitions();
    return data ? data->GetResourceObject(resourceType) : nullptr;
}

bool ResourcesManager::HasResourceObject(ResourceType resourceType) {
    ResourcesData* data = Definitions();
    return data && data->HasResourceObject(resourceType);
}

void ResourcesManager::UpdateText(ResourceType resourcesType) {
    CurrencyChange(resourcesType);
    if (ResourcesData* data = Definitions()) data->GetResourceIndexFromType(resourcesType);
}

void ResourcesManager::CurrencyChange(ResourceType type) {
    if (!OnCurrencyChange.Empty()) OnCurrencyChange.Raise(type);
}

engine::ui::RectTransform* ResourcesManager::GetResourceUITargetTransform(
    ResourceType resourcesType) const {
    // The first match ends the search whatever its Transform holds; the default serves only kinds
    // that no entry names.
    for (const RectResourcePos& entry : resourceRectPos) {
        if (entry.type == resourcesType) return entry.Transform.get();
    }
    return defaultRectPos.get();
}
