#pragma once
// A ribbon behind a moving object: the recent world positions of the object, each kept for
// `time` seconds, in a ring buffer of fixed capacity (the oldest point gives way when full).
// The backend draws the points oldest first, `width` wide at the head tapering to nothing at
// the tail, in `color` fading out along the way.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/render/color.h"

namespace engine {

class RenderRegistry;

struct TrailPoint {
    glm::vec3 position{0.f};
    float time = 0;  // game time when recorded
};

class TrailRenderer : public Component {
public:
    explicit TrailRenderer(int capacity = 32);

    float time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds > 0.f ? seconds : 0.f; }
    float width() const { return width_; }
    void SetWidth(float width) { width_ = width > 0.f ? width : 0.f; }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    // A new point is kept only once the object has moved this far from the last one.
    float minVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float distance) { minVertexDistance_ = distance; }

    // Off: no new points; the old ones still age out.
    bool emitting() const { return emitting_; }
    void SetEmitting(bool on) { emitting_ = on; }
    // Forgets every point, so a reused object does not draw a streak from where it was.
    void Clear() { count_ = 0; }

    int capacity() const { return static_cast<int>(points_.size()); }
    int pointCount() const { return count_; }
    // i = 0 is the oldest point.
    const TrailPoint& GetPoint(int i) const {
        return points_[static_cast<size_t>((head_ + i) % capacity())];
    }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Drops points older than `time` at game time `now`, then records `position` when emitting
    // and far enough from the newest point. LateUpdate calls it with the object's position.
    void Record(const glm::vec3& position, float now);

private:
    friend class RenderRegistry;

    std::vector<TrailPoint> points_;  // ring buffer
    int head_ = 0;                    // oldest point
    int count_ = 0;
    float time_ = 0.5f;
    float width_ = 0.1f;
    Color color_ = Color::White();
    float minVertexDistance_ = 0.05f;
    bool emitting_ = true;
    RenderRegistry* registry_ = nullptr;
    std::int32_t registrySlot_ = -1;
};

}  // namespace engine
