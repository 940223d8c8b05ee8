/*
 * Finds which pairs are new and which are gone by walking two lists sorted by key, last step's and
 * this step's, side by side. Pairs are added in any order during a step; Finish sorts them,
 * reports the differences and makes them the list that WasTouching searches.
 */
#include "engine/physics/internal/contact_tracker.h"

#include <algorithm>

namespace engine::physics_internal {
namespace {
bool KeyLess(const TrackedPair& a, const TrackedPair& b) {
    return a.key < b.key;
}
}  // namespace

// The binary search needs previous_ sorted by key, as Finish leaves it.
bool ContactTracker::WasTouching(uint64_t key) const {
    TrackedPair probe;
    probe.key = key;
    return std::binary_search(previous_.begin(), previous_.end(), probe, KeyLess);
}

void ContactTracker::Finish(std::vector<TrackedPair>& began, std::vector<TrackedPair>& ended) {
    began.clear();
    ended.clear();
    // Ties keep the order of addition (std::stable_sort would allocate).
    for (size_t i = 0; i < current_.size(); ++i) current_[i].order = static_cast<uint32_t>(i);
    std::sort(current_.begin(), current_.end(), [](const TrackedPair& a, const TrackedPair& b) {
        return a.key != b.key ? a.key < b.key : a.order < b.order;
    });
    current_.erase(
        std::unique(current_.begin(), current_.end(),
                    [](const TrackedPair& a, const TrackedPair& b) { return a.key == b.key; }),
        current_.end());
    auto p = previous_.begin();
    auto c = current_.begin();
    // With 3 and 5 before and 5, 9, 5 added now, the lists are {3, 5} and {5, 9}: 3 ended, 5 goes
    // on unreported, 9 began.
    while (p != previous_.end() || c != current_.end()) {
        if (c == current_.end() || (p != previous_.end() && p->key < c->key)) {
            ended.push_back(*p++);
        } else if (p == previous_.end() || c->key < p->key) {
            began.push_back(*c++);
        } else {
            ++p;
            ++c;
        }
    }
    // Pairs that go on are replaced by this step's entries too, so a later exit carries the newest
    // data. Swapping keeps both buffers for reuse.
    previous_.swap(current_);
    current_.clear();
}

}  // namespace engine::physics_internal
