#include "game/services/pool.h"

Pool::Pool(Factory factory, int size) : func(std::move(factory)) {
    for (int i = 0; i < size; ++i)
        if (engine::GameObject* o = func ? func() : nullptr) Record(o, true);
}

void Pool::Record(engine::GameObject* object, bool free) {
    if (!ObjectsInPool.Add(object, ItemPool{object, free})) return;
    if (free) free_.push(ObjectsInPool.size() - 1);
}

engine::GameObject* Pool::Get(const Factory& fallback) {
    while (!free_.empty()) {
        size_t i = free_.top();
        free_.pop();
        ItemPool& item = ObjectsInPool.At(i).second;
        if (!item.Free) continue;
        item.Free = false;
        // An object destroyed behind the pool's back is never handed out again.
        if (engine::GameObject* o = item.ItemObject.get()) return o;
    }
    engine::GameObject* made = func ? func() : (fallback ? fallback() : nullptr);
    if (made) Record(made, false);
    return made;
}

bool Pool::Release(engine::GameObject* object) {
    size_t i = ObjectsInPool.IndexOf(object);
    if (i == static_cast<size_t>(-1)) return false;
    ItemPool& item = ObjectsInPool.At(i).second;
    if (!item.Free) {
        item.Free = true;
        free_.push(i);
    }
    return true;
}

size_t Pool::FreeCount() const {
    size_t n = 0;
    for (const auto& [obj, item] : ObjectsInPool) n += item.Free && item.ItemObject ? 1 : 0;
    return n;
}
