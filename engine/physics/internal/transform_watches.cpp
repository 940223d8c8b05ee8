/*
 * Shares one counted observer among all users of a transform and queues it on the first change
 * after a drain, so repeated moves cost one entry. Watches live in a deque, whose elements stay
 * put as it grows, and are recycled through a free list.
 */
#include "engine/physics/internal/transform_watches.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine::physics_internal {

void TransformWatches::Watch::OnTransformChanged(Transform&) {
    if (queued) return;
    queued = true;
    owner->queue_.push_back(this);
}

TransformWatches::~TransformWatches() {
    // Live transforms must not keep pointing into the pool that is about to go.
    for (Watch& w : pool_)
        if (w.transform && w.transform->observer() == &w) w.transform->SetObserver(nullptr);
}

TransformWatches::Watch* TransformWatches::Acquire(Transform& transform) {
    if (TransformObserver* current = transform.observer()) {
        auto* w = dynamic_cast<Watch*>(current);
        // A watch from another instance is refused too, since its changes would land in that
        // instance's queue.
        if (!w || w->owner != this) {
            Log::Error("physics cannot follow {}: its transform is already observed",
                       transform.gameObject().ToString());
            return nullptr;
        }
        ++w->refs;
        return w;
    }
    Watch* w;
    if (!free_.empty()) {
        w = free_.back();
        free_.pop_back();
    } else {
        w = &pool_.emplace_back();
        w->owner = this;
    }
    w->transform = &transform;
    w->refs = 1;
    transform.SetObserver(w);
    return w;
}

void TransformWatches::Release(Watch* w) {
    if (!w || --w->refs > 0) return;
    w->transform->SetObserver(nullptr);
    w->transform = nullptr;
    if (w->queued) {
        ++pendingFree_;  // the queue still points at it; Drain recycles it
    } else {
        free_.push_back(w);
    }
}

}  // namespace engine::physics_internal
