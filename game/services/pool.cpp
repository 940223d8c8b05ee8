/*
 * Hands out and takes back objects by their place in ObjectsInPool, which does not change as the
 * pool grows. Record gives an object its place, Get finds a free one through a bit set, and
 * Release finds the place again from the object's handle. The Free flag in each entry is the
 * truth; the bits only speed up the search, so both must be updated together.
 */
#include "game/services/pool.h"

// The loop calls func, as factory has been moved from. An empty factory, or one that returns null,
// leaves the pool with fewer objects than asked for.
Pool::Pool(Factory factory, int size) : func(std::move(factory)) {
    for (int i = 0; i < size; ++i)
        if (engine::GameObject* o = func ? func() : nullptr) Record(o, true);
}

// An object already in the dictionary is left as it was, with no second place and no change to its
// flag.
void Pool::Record(engine::GameObject* object, bool free) {
    if (!ObjectsInPool.Add(object, ItemPool{object, free})) return;
    const size_t place = ObjectsInPool.size() - 1;
    const size_t slot = object->handle().index;
    if (slot >= placeByHandle_.size()) placeByHandle_.resize(slot + 1, 0);
    placeByHandle_[slot] = static_cast<uint32_t>(place + 1);
    if (free) MarkFree(place);
}

void Pool::MarkFree(size_t place) {
    // Place 130 is bit 2 of word 2.
    const size_t word = place >> 6;
    if (word >= freeBits_.size()) freeBits_.resize(word + 1, 0);
    freeBits_[word] |= uint64_t{1} << (place & 63);
    if (word < lowestFreeWord_) lowestFreeWord_ = word;
}

size_t Pool::IndexOf(engine::GameObject* object) const {
    const engine::Handle h = object->handle();
    if (h.index < placeByHandle_.size()) {
        const size_t place = placeByHandle_[h.index];
        // The slot may since belong to another object; only a matching handle counts.
        if (place > 0 && place <= ObjectsInPool.size() &&
            ObjectsInPool.At(place - 1).first.handle() == h)
            return place - 1;
    }
    // Reached when the slot table has no matching entry, for instance after another recorded
    // object took over the slot; the slower dictionary lookup decides.
    return ObjectsInPool.IndexOf(object);
}

engine::GameObject* Pool::Get(const Factory& fallback) {
    for (size_t w = lowestFreeWord_; w < freeBits_.size(); ++w) {
        lowestFreeWord_ = w;
        while (freeBits_[w] != 0) {
            const size_t i = (w << 6) | static_cast<size_t>(__builtin_ctzll(freeBits_[w]));
            // Clears the lowest set bit, the one just turned into a place, so the loop moves on
            // even if the entry is skipped.
            freeBits_[w] &= freeBits_[w] - 1;
            ItemPool& item = ObjectsInPool.At(i).second;
            if (!item.Free) continue;
            item.Free = false;
            // An object destroyed behind the pool's back is never handed out again.
            if (engine::GameObject* o = item.ItemObject.get()) return o;
        }
    }
    // No free bit is left, so the next Get skips the scan until MarkFree lowers this again.
    lowestFreeWord_ = freeBits_.size();
    engine::GameObject* made = func ? func() : (fallback ? fallback() : nullptr);
    if (made) Record(made, false);
    return made;
}

bool Pool::Release(engine::GameObject* object) {
    if (!object) return false;
    size_t i = IndexOf(object);
    if (i == static_cast<size_t>(-1)) return false;
    ItemPool& item = ObjectsInPool.At(i).second;
    // Giving back an object that is already free changes nothing and still returns true.
    if (!item.Free) {
        item.Free = true;
        MarkFree(i);
    }
    return true;
}

void Pool::Release(std::span<engine::GameObject* const> objects) {
    // A hit returns its voxels in scan order, scattered over a large pool: each entry's place
    // is fetched, then the entry itself, before its turn.
    constexpr size_t kPlace = 16, kEntry = 8;
    const size_t n = objects.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + kPlace < n && objects[i + kPlace]) {
            const size_t slot = objects[i + kPlace]->handle().index;
            if (slot < placeByHandle_.size()) __builtin_prefetch(&placeByHandle_[slot]);
        }
        if (i + kEntry < n && objects[i + kEntry]) {
            const size_t slot = objects[i + kEntry]->handle().index;
            // The place was prefetched eight turns earlier, so reading it now is cheap. It is only
            // a hint for the next prefetch; Release checks the handle itself.
            const size_t place = slot < placeByHandle_.size() ? placeByHandle_[slot] : 0;
            if (place > 0 && place <= ObjectsInPool.size())
                __builtin_prefetch(&ObjectsInPool.At(place - 1), 1);
        }
        if (objects[i]) Release(objects[i]);
    }
}

size_t Pool::FreeCount() const {
    size_t n = 0;
    // Free entries whose object has been destroyed are not counted, as Get would skip them.
    for (const auto& [obj, item] : ObjectsInPool) n += item.Free && item.ItemObject ? 1 : 0;
    return n;
}
