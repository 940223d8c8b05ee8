/*
 * Computes jump and punch positions from a progress value, with no state kept between calls. A
 * punch is a chain of legs between waypoints: one helper gives the waypoints, another the time
 * each leg starts, and the offset blends the two ends of the current leg. The ease is applied
 * inside each leg, while a hop takes progress that is already eased.
 */
#include "engine/tween/tween_paths.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {
namespace {

// a at p = 0 and b at p = 1, both exactly.
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float p) {
    return a * (1.0f - p) + b * p;
}

glm::vec3 ClampMagnitude(const glm::vec3& v, float maxLength) {
    const float length = glm::length(v);
    if (length <= maxLength || length == 0.0f) return v;
    return v * (maxLength / length);
}

// Where leg i of n points, relative to the resting value.
glm::vec3 PunchWaypoint(const glm::vec3& punch, int i, int n, float elasticity) {
    // Index -1 is the rest point before leg 0, and the last waypoint is rest again, so a punch
    // starts and ends at zero.
    if (i < 0 || i == n - 1) return glm::vec3(0.0f);
    if (i == 0) return punch;
    const float full = glm::length(punch);
    // For a punch of length 10 and n = 5, waypoint 1 has strength 8 and waypoint 2 has 6.
    const float strength = full - full * static_cast<float>(i) / static_cast<float>(n);
    if (i % 2 != 0) return -ClampMagnitude(punch, strength * elasticity);
    return ClampMagnitude(punch, strength);
}

// Start of leg i as a fraction of the whole: leg i lasts in proportion to i + 1.
float LegStart(int i, int n) {
    // With n = 4 the starts are 0, 0.1, 0.3 and 0.6, and leg 4 would start at 1.
    return static_cast<float>(i * (i + 1)) / static_cast<float>(n * (n + 1));
}

}  // namespace

glm::vec3 HopPosition(const glm::vec3& start, const glm::vec3& end, float height, float p) {
    glm::vec3 position = Lerp(start, end, p);
    const float s = std::clamp(p, 0.0f, 1.0f) * 2.0f;
    const float lift = s <= 1.0f ? 1.0f - (1.0f - s) * (1.0f - s) : 1.0f - (s - 1.0f) * (s - 1.0f);
    position.y += height * lift;
    return position;
}

int PunchLegCount(int vibrato, float duration) {
    const float legs = static_cast<float>(vibrato) * duration;
    return legs < 2.0f ? 2 : static_cast<int>(std::min(legs, 1000.0f));
}

glm::vec3 PunchOffset(const glm::vec3& punch, int legs, float elasticity, float t,
                      const TweenEase& ease) {
    const int n = std::max(legs, 2);
    const float e = std::clamp(elasticity, 0.0f, 1.0f);
    t = std::clamp(t, 0.0f, 1.0f);
    // Stopping at n - 1 keeps t = 1 on the last leg, where k is 1.
    int i = 0;
    while (i < n - 1 && t >= LegStart(i + 1, n)) ++i;
    const float begin = LegStart(i, n);
    const float span = LegStart(i + 1, n) - begin;
    const float k = std::clamp((t - begin) / span, 0.0f, 1.0f);
    return Lerp(PunchWaypoint(punch, i - 1, n, e), PunchWaypoint(punch, i, n, e), ease.Evaluate(k));
}

}  // namespace engine
