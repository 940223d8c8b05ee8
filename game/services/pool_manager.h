#pragma once
// One pool per kind of often-made object. Pools are built by Prebake from the
// authored definitions before the first request; objects are always given
// back, never destroyed.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/result.h"
#include "game/foundation/serialized_dictionary.h"
#include "game/foundation/singleton.h"
#include "game/services/e_pool_item.h"
#include "game/services/pool.h"

class PoolItemDefinitions : public SerializedDictionary<ePoolItem, PoolDefinition> {};
class PoolDict : public SerializedDictionary<ePoolItem, Pool> {};
class DictionaryPoolTypeListTransform
    : public SerializedDictionary<ePoolItem, engine::Ref<engine::GameObject>> {};

enum class SceneType : int32_t { OnceLoad = 0, DontDestroy = 1 };

class PoolManager : public Singleton<PoolManager> {
public:
    PoolItemDefinitions PoolItems;
    PoolDict AllPools;
    engine::Ref<engine::GameObject> m_Holder;
    DictionaryPoolTypeListTransform PoolHolderType;
    SceneType TypeLoad = SceneType::OnceLoad;

    engine::GameObject* SpawnObject(ePoolItem kind);
    // SpawnObject for an object that is to stay inactive a while (a voxel of a block being
    // built): it is not switched on only to be switched off again.
    engine::GameObject* SpawnInactive(ePoolItem kind);
    void BackToPool(engine::GameObject* object, ePoolItem kind);
    // Takes back many objects of one kind, with the end state of BackToPool for each in
    // turn. All are deactivated before any is re-parented, so a collider never stands
    // alone for a moment between its body and the holder.
    void BackToPool(std::span<engine::GameObject* const> objects, ePoolItem kind);
    void Prebake();
    void PoolInstaller(const engine::ObjectTemplate* templ, int size, ePoolItem kind);
    engine::GameObject* InstantiateObject(const engine::ObjectTemplate* templ,
                                          engine::GameObject* root);

    void OnAwakeEvent() override;

private:
    std::vector<engine::Transform*> returning_;
};

// The authored pool definitions, with template names still to be resolved.
struct PoolDefinitionsAsset {
    struct Entry {
        ePoolItem kind;
        std::string templateName;
        int quantity;
    };
    SceneType TypeLoad = SceneType::OnceLoad;
    std::vector<Entry> entries;  // in authored order, later duplicates replacing earlier ones

    static constexpr const char* kAssetPath = "data/Pools.json";
    // Every pool is made in full at start, so its size is bounded: 10,000 copies is more than
    // twice the largest block's voxels (a billion took the memory of the whole machine).
    static constexpr int kMaxQuantity = 10000;
    // With `templates`, each entry must name one of them (the templates the game scene
    // registers): a pool of an unknown template would leave a game where nothing appears.
    // Without, names are resolved by ApplyTo alone.
    static engine::Result<PoolDefinitionsAsset, engine::LoadError> Load(
        const std::string& path = kAssetPath, std::span<const std::string_view> templates = {});
    // Looks each template up among the registered ones; an unknown name is
    // logged and its kind left undefined.
    void ApplyTo(PoolManager& manager) const;
};
