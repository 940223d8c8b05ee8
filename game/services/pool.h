#pragma once
// One kind's pool: every object it ever made or adopted, in creation order,
// with its free flag. Taking gives the first free object in creation order
// (free positions are bits, read a word at a time from the lowest that may
// hold one); a dry pool grows by one object per request.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/object_template.h"
#include "engine/core/scene.h"
#include "game/foundation/serialized_dictionary.h"

struct PoolDefinition {
    const engine::ObjectTemplate* Template = nullptr;
    int Quantity = 0;
};

struct ItemPool {
    engine::Ref<engine::GameObject> ItemObject;
    bool Free = true;
};

class ObjectsDict : public SerializedDictionary<engine::Ref<engine::GameObject>, ItemPool> {};

class Pool {
public:
    using Factory = std::function<engine::GameObject*()>;

    Pool() = default;
    // Fills the pool with `size` objects from `factory`, all free.
    Pool(Factory factory, int size);

    ObjectsDict ObjectsInPool;
    Factory func;

    // The first free object (marked taken), or a new one from the pool's own
    // factory, else from `fallback`. Null when neither can make one.
    engine::GameObject* Get(const Factory& fallback);
    // Marks a known object free; false when the pool does not know it.
    bool Release(engine::GameObject* object);
    // Release for each of `objects` (null ones skipped), their entries fetched ahead.
    void Release(std::span<engine::GameObject* const> objects);
    bool Knows(engine::GameObject* object) const { return ObjectsInPool.ContainsKey(object); }
    size_t size() const { return ObjectsInPool.size(); }
    size_t FreeCount() const;

private:
    void Record(engine::GameObject* object, bool free);
    size_t IndexOf(engine::GameObject* object) const;
    void MarkFree(size_t place);
    std::vector<uint64_t> freeBits_;  // by place in ObjectsInPool
    size_t lowestFreeWord_ = 0;       // no free place lies below this word
    // Each object's place in ObjectsInPool by its handle's slot (place + 1, 0 for none):
    // a hit returns thousands of voxels, and a hash lookup each costs cache misses.
    std::vector<uint32_t> placeByHandle_;
};
