/*
 * Keeps a ring buffer of recent positions, fed from LateUpdate, and is listed in the
 * RenderRegistry while enabled. Record first drops expired points, then filters the new position,
 * then stores it, so ageing goes on even when nothing is added.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/render/render_registry.h"

namespace engine {

TrailRenderer::TrailRenderer(int capacity) : points_(static_cast<size_t>(std::max(capacity, 1))) {}

void TrailRenderer::OnEnable() {
    if (!registry_) registry_ = &Engine::Current().Service<RenderRegistry>();
    registry_->Add(*this);
}

void TrailRenderer::OnDisable() {
    if (registry_) registry_->Remove(*this);
}

void TrailRenderer::LateUpdate() {
    Record(transform().position(), Time::time());
}

void TrailRenderer::Record(const glm::vec3& position, float now) {
    while (count_ > 0 && now - points_[static_cast<size_t>(head_)].time > time_) {
        head_ = (head_ + 1) % capacity();
        --count_;
    }
    if (!emitting_) return;
    if (count_ > 0 && glm::distance(GetPoint(count_ - 1).position, position) < minVertexDistance_)
        return;
    if (count_ == capacity()) {
        head_ = (head_ + 1) % capacity();
        --count_;
    }
    // With a capacity of 4, head_ at 3 and count_ at 2, the new point goes to slot 1.
    points_[static_cast<size_t>((head_ + count_) % capacity())] = {position, now};
    ++count_;
}

}  // namespace engine
