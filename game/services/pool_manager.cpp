/*
 * Builds pools from authored definitions and moves objects in and out of them. Load reads the
 * definitions, ApplyTo resolves their template names into PoolItems, and Prebake then makes a
 * holder object and a filled pool for each kind. Spawning takes an object from its kind's pool,
 * and BackToPool switches it off, puts it under that kind's holder and marks it free. Definitions
 * must therefore be applied before Prebake runs.
 */
#include "game/services/pool_manager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "engine/core/object_template.h"
#include "engine/io/json_asset.h"

// Copies come out inactive, so a filled pool stays dormant until SpawnObject switches an object
// on. A missing template gives null, which the pool does not record.
engine::GameObject* PoolManager::InstantiateObject(const engine::ObjectTemplate* templ,
                                                   engine::GameObject* root) {
    if (!templ) {
        engine::Log::Error(
            "PoolManager: no copy could be made; reference the template asset, not an object of "
            "the scene");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(*templ);
    if (root) copy->transform().SetParent(&root->transform(), true);
    copy->SetActive(false);
    return copy;
}

// Puts a new pool in place of any the kind already had. All the copies are made inside this call,
// by the Pool constructor.
void PoolManager::PoolInstaller(const engine::ObjectTemplate* templ, int size, ePoolItem kind) {
    const std::string name = (templ ? templ->name : std::string("Missing")) + " Pool";
    engine::GameObject* holder =
        engine::GameObject::Create(name, m_Holder ? &m_Holder->transform() : nullptr);
    PoolHolderType[kind] = holder;
    // The factory outlives this call, so it keeps a Ref rather than a raw pointer to the holder;
    // if the holder is gone, new copies are made without a parent.
    engine::Ref<engine::GameObject> holderRef = holder;
    AllPools[kind] =
        Pool([this, templ, holderRef] { return InstantiateObject(templ, holderRef.get()); }, size);
}

// Starts over: the old pools and holders are forgotten before the old root is destroyed, and it
// goes at once so that the new root never stands beside it.
void PoolManager::Prebake() {
    PoolHolderType.Clear();
    AllPools.Clear();
    if (m_Holder) engine::DestroyImmediate(m_Holder.get());
    m_Holder = engine::GameObject::Create("PoolHolder", &transform());
    for (auto& [kind, def] : PoolItems) PoolInstaller(def.Template, def.Quantity, kind);
}

engine::GameObject* PoolManager::SpawnObject(ePoolItem kind) {
    engine::GameObject* object = SpawnInactive(kind);
    if (object) object->SetActive(true);
    return object;
}

engine::GameObject* PoolManager::SpawnInactive(ePoolItem kind) {
    const PoolDefinition* def = PoolItems.Find(kind);
    if (!def) {
        engine::Log::Error("PoolManager: no pool is defined for kind {}", static_cast<int>(kind));
        return nullptr;
    }
    // A kind defined after Prebake gets its pool on the first request, with one copy, whatever its
    // Quantity; the pool then grows on demand.
    if (!AllPools.ContainsKey(kind)) PoolInstaller(def->Template, 1, kind);
    const engine::ObjectTemplate* templ = def->Template;
    // Used only if the pool has no factory of its own; those made by PoolInstaller have one, which
    // also puts new copies under the kind's holder.
    engine::GameObject* object =
        AllPools[kind].Get([this, templ] { return InstantiateObject(templ, m_Holder.get()); });
    if (object) object->SetActive(false);  // a pooled object can have been switched on since
    return object;
}

// An object the pool does not know is still re-parented and switched off; only the final Release
// ignores it. With no pool for the kind, nothing happens at all.
void PoolManager::BackToPool(engine::GameObject* object, ePoolItem kind) {
    Pool* pool = AllPools.Find(kind);
    if (!pool || !object) return;
    if (engine::Ref<engine::GameObject>* holder = PoolHolderType.Find(kind))
        if (engine::GameObject* h = holder->get())
            object->transform().SetParent(&h->transform(), true);
    object->SetActive(false);
    pool->Release(object);
}

void PoolManager::BackToPool(std::span<engine::GameObject* const> objects, ePoolItem kind) {
    Pool* pool = AllPools.Find(kind);
    if (!pool || objects.empty()) return;
    engine::GameObject::SetActiveAll(objects, false);
    if (engine::Ref<engine::GameObject>* holder = PoolHolderType.Find(kind))
        if (engine::GameObject* h = holder->get()) {
            // Taken out while in use, so a callback that returns objects too finds it empty.
            std::vector<engine::Transform*> transforms = std::move(returning_);
            transforms.clear();
            for (engine::GameObject* object : objects)
                if (object) transforms.push_back(&object->transform());
            engine::Transform::SetParentAll(transforms, &h->transform(), true);
            // Hands the buffer back with its capacity, so the next large return need not allocate
            // again.
            returning_ = std::move(transforms);
        }
    pool->Release(objects);
}

// TypeLoad is read only here, so it has to be set before this runs to have an effect.
void PoolManager::OnAwakeEvent() {
    if (TypeLoad == SceneType::DontDestroy) setDontDestroyOnLoad();
}

namespace {

constexpr std::array<engine::EnumName<SceneType>, 2> kSceneTypeNames{{
    {SceneType::OnceLoad, "OnceLoad"},
    {SceneType::DontDestroy, "DontDestroy"},
}};

// The asset stores a dictionary as two parallel lists: the third kind in keyData belongs to the
// third entry in valueData. Problems are recorded in the reader instead of being thrown or
// returned here.
PoolDefinitionsAsset ReadPools(engine::JsonReader& r, std::span<const std::string_view> templates) {
    PoolDefinitionsAsset a;
    a.TypeLoad = r.Enum("TypeLoad", kSceneTypeNames, SceneType::OnceLoad);
    engine::JsonReader items = r.Object("PoolItems");
    std::vector<ePoolItem> keys =
        items.List("keyData", [](engine::JsonReader& e) { return e.AsEnum(kPoolItemNames); });
    std::vector<std::pair<std::string, int>> values =
        items.List("valueData", [templates](engine::JsonReader& e) {
            std::pair value{
                e.Required<std::string>("Template"),
                e.Required<int>("Quantity",
                                engine::Between(0, PoolDefinitionsAsset::kMaxQuantity))};
            // The name is compared only if the fields read well, so a missing Template is not also
            // reported as an unknown one. An empty list turns the check off.
            if (e.Ok() && !templates.empty() &&
                std::find(templates.begin(), templates.end(), value.first) == templates.end())
                e.Fail("Template", fmt::format("expected one of {}, found \"{}\"",
                                               fmt::join(templates, ", "), value.first));
            e.RejectOtherFields();
            return value;
        });
    items.RejectOtherFields();
    r.RejectOtherFields();
    if (r.Ok() && keys.size() != values.size()) {
        // Unpaired kinds would be left without a pool without a word.
        items.Fail("valueData", fmt::format("expected as many entries as keyData ({}), found {}",
                                            keys.size(), values.size()));
    }
    // The shorter length keeps the indexing in range when the lists differ, since a recorded
    // failure does not stop this function.
    for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i)
        a.entries.push_back({keys[i], values[i].first, values[i].second});
    return a;
}

}  // namespace

engine::Result<PoolDefinitionsAsset, engine::LoadError> PoolDefinitionsAsset::Load(
    const std::string& path, std::span<const std::string_view> templates) {
    return engine::LoadJsonAsset(
        path, [templates](engine::JsonReader& r) { return ReadPools(r, templates); });
}

// Overwrites the kinds it lists and leaves other definitions in the manager alone. It makes no
// objects: quantities count only when Prebake runs afterwards.
void PoolDefinitionsAsset::ApplyTo(PoolManager& manager) const {
    manager.TypeLoad = TypeLoad;
    auto& registry = engine::TemplateRegistry::Get();
    for (const Entry& e : entries) {
        const engine::ObjectTemplate* t = registry.Find(e.templateName);
        if (!t) {
            engine::Log::Error("Pools: no object template named '{}' for kind {}", e.templateName,
                               kPoolItemNames[static_cast<size_t>(e.kind)].name);
            continue;
        }
        manager.PoolItems[e.kind] = PoolDefinition{t, e.quantity};
    }
}
