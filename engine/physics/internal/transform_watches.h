#pragma once
// Reference-counted watches on the transforms that place colliders. A changed
// transform is queued once; the world drains the queue before it steps or casts,
// so moving one voxel costs one refresh, and nothing is polled per collider.
#include <deque>
#include <vector>

#include "engine/core/transform.h"

namespace engine::physics_internal {

class TransformWatches {
public:
    struct Watch final : TransformObserver {
        TransformWatches* owner = nullptr;
        Transform* transform = nullptr;  // null once released
        int refs = 0;
        bool queued = false;
        void OnTransformChanged(Transform&) override;
    };

    TransformWatches() = default;
    ~TransformWatches();
    TransformWatches(const TransformWatches&) = delete;
    TransformWatches& operator=(const TransformWatches&) = delete;

    // Null when the transform already has an observer that is not ours.
    Watch* Acquire(Transform& transform);
    void Release(Watch* watch);

    // Calls `refresh(transform)` for every transform changed since the last drain.
    template <class F>
    void Drain(F&& refresh) {
        if (queue_.empty()) return;
        draining_.swap(queue_);
        for (Watch* w : draining_) {
            w->queued = false;
            if (w->refs == 0) {
                free_.push_back(w);
                --pendingFree_;
            } else {
                refresh(*w->transform);
            }
        }
        draining_.clear();
    }

    size_t liveCount() const { return pool_.size() - free_.size() - pendingFree_; }

private:
    std::deque<Watch> pool_;
    std::vector<Watch*> free_;
    std::vector<Watch*> queue_;
    std::vector<Watch*> draining_;
    size_t pendingFree_ = 0;  // released while queued
};

}  // namespace engine::physics_internal
