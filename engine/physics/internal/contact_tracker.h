#pragma once
// Which collider pairs touch this step, compared with the last: the pairs that
// began (enter) and the ones that ended (exit). Pairs are keyed by the serials the
// colliders got when they joined the world, so a collider that left and came back
// starts afresh. Sorted vectors, reused from step to step: no allocation once warm.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Collider;
}

namespace engine::physics_internal {

inline uint64_t PairKey(uint32_t serialA, uint32_t serialB) {
    if (serialA > serialB) std::swap(serialA, serialB);
    return (static_cast<uint64_t>(serialA) << 32) | serialB;
}

struct TrackedPair {
    uint64_t key = 0;
    Ref<Collider> a, b;
    uint32_t serialA = 0, serialB = 0;
    bool trigger = false;
    int source = -1;     // where this step's contact data lies (the reporter's manifold index)
    uint32_t order = 0;  // position of addition, for ties
};

class ContactTracker {
public:
    // Whether the pair touched at the end of the last step.
    bool WasTouching(uint64_t key) const;
    void Add(const TrackedPair& pair) { current_.push_back(pair); }
    // Closes the step; a pair added twice counts once (its first entry).
    void Finish(std::vector<TrackedPair>& began, std::vector<TrackedPair>& ended);
    size_t touchingCount() const { return previous_.size(); }

private:
    std::vector<TrackedPair> previous_;
    std::vector<TrackedPair> current_;
};

}  // namespace engine::physics_internal
