#pragma once
// The four resources' definitions and their stored balances. ResourcesManager is the run-time
// front that announces changes; this asset only keeps the balances.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/resources.h"
#include "engine/io/result.h"
#include "game/progression/resource_type.h"
#include "game/services/e_sounds.h"

namespace engine {
struct ObjectTemplate;
}

// One resource's definition.
struct ResourcesTypes {
    std::string icon;  // picture path under the asset root
    // Equals the enumerator name of the kind it defines; also the suffix of its balance key.
    std::string name;
    std::string resourceObject;  // object template flown for rewards; empty for none
    bool customAddBtn = false;
    std::string AddBtn;  // picture path; empty for none
    eSounds SoundFX = eSounds::Collectible2;

    std::string AmountKey() const { return "ResourceAmount" + name; }
    // The stored balance (0 when absent). Writes store at once, without a flush.
    float amount() const;
    void setAmount(float value) const;
};

// Resource kinds with amounts, in the order they are tested.
using ResourceAmounts = std::vector<std::pair<ResourceType, float>>;

class ResourcesData {
public:
    static constexpr const char* kAssetPath = "data/ResourcesData.json";

    std::vector<ResourcesTypes> Ressources;

    // Reads and checks the shipped asset: one definition per kind, named as its enumerator.
    static engine::Result<ResourcesData, engine::LoadError> Load(
        const std::string& path = kAssetPath);

    // Position of the first definition named as `type`, or -1 with an information line.
    std::int32_t GetResourceIndexFromType(ResourceType type) const;

    // Operations on a kind without a definition change nothing; queries answer as for an empty
    // balance with no pictures, object or sound of its own.
    void AddResources(ResourceType resourceType, float amount);
    void RemoveResources(ResourceType resourceType, float amount);
    void SetAmount(ResourceType resourceType, float amount);
    bool AreResourcesAvailable(ResourceType resourceType, float amount) const;
    bool CheckMultipleResourcesAvailable(const ResourceAmounts& amounts) const;
    float AvailableAmount(ResourceType resourceType) const;
    float MissingResources(ResourceType resourceType, std::int32_t amount) const;
    std::string GetIcon(ResourceType resourcesType) const;
    std::string GetAddBtn(ResourceType resourcesType) const;
    bool HasCustomAddBtn(ResourceType resourcesType) const;
    eSounds GetSoundFx(ResourceType resourcesType) const;
    // The registered template named by resourceObject; null, with an error, when there is none.
    const engine::ObjectTemplate* GetResourceObject(ResourceType resourceType) const;
    bool HasResourceObject(ResourceType resourceType) const;

private:
    const ResourcesTypes* Find(ResourceType type) const;
};

// The shipped asset for engine::Resources; a broken file is logged and gives none.
template <>
struct engine::ResourceLoader<ResourcesData> {
    static std::vector<std::shared_ptr<ResourcesData>> LoadAll();
};
