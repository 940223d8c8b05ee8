#pragma once
// The one run-time entry point for the player's balances. Every change of a balance is
// announced through OnCurrencyChange after it is stored, so listeners read the new value.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/singleton.h"
#include "game/progression/resources_data.h"

// Where a resource's counter sits on screen.
struct RectResourcePos {
    ResourceType type = ResourceType::Bill;
    engine::Ref<engine::ui::RectTransform> Transform;
};

class ResourcesManager : public Singleton<ResourcesManager> {
public:
    // The resource definitions, copied from DataManager when the manager is created.
    static inline ResourcesData* resourcesData = nullptr;
    // Raised with the kind whose balance changed; never with the amount.
    static inline engine::Event<ResourceType> OnCurrencyChange;
    // How a stored balance changed, for whoever keeps accounts of earning and spending.
    enum class BalanceChange { Added, Removed, Set };
    // Raised with the signed change of the balance, after it is stored and before
    // OnCurrencyChange; a refused removal raises nothing.
    static inline engine::Event<ResourceType, BalanceChange, float> OnBalanceChanged;

    // Editor-authored counter positions.
    std::vector<RectResourcePos> resourceRectPos;
    engine::Ref<engine::ui::RectTransform> defaultRectPos;

    // Marks the kind as earned once, adds `amount` (any sign), announces.
    static void AddResources(ResourceType resourcesType, float amount);
    // Spends when the balance covers `amount`; otherwise nothing happens and nothing is said.
    static void RemoveResources(ResourceType resourceType, std::int32_t amount);
    static void SetAmount(ResourceType resourceType, float amount);
    static bool AreResourcesAvailable(ResourceType resourceType, std::int32_t amount);
    static bool CheckMultipleResourcesAvailable(const ResourceAmounts& amounts);
    static float AvailableAmount(ResourceType resourcesType);
    static float MissingResources(ResourceType resourcesType, std::int32_t amount);
    static std::string GetIcon(ResourceType resourcesType);
    static std::string GetAddBtn(ResourceType resourcesType);
    static bool HasCustomAddBtn(ResourceType resourcesType);
    static eSounds GetSoundFx(ResourceType resourcesType);
    static const engine::ObjectTemplate* GetResourceObject(ResourceType resourceType);
    static bool HasResourceObject(ResourceType resourceType);

    // Announces the kind, then checks that it has a definition.
    static void UpdateText(ResourceType resourcesType);
    static void CurrencyChange(ResourceType type);

    // The first counter position of the kind, or defaultRectPos; null once that is destroyed.
    engine::ui::RectTransform* GetResourceUITargetTransform(ResourceType resourcesType) const;

    // The stored first-earned marker of a kind: "resourceUnlocked" + its enumerator name.
    static std::string UnlockedKey(ResourceType type);

protected:
    void OnAwakeEvent() override;
};
