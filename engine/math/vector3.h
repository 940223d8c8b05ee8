#pragma once
// Vector helpers on glm::vec3, in the world axes described in quaternion.h.
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine::Vector3 {

inline constexpr glm::vec3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr glm::vec3 Back{0.0f, 0.0f, -1.0f};
inline constexpr glm::vec3 Up{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 Down{0.0f, -1.0f, 0.0f};
inline constexpr glm::vec3 Right{1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 Left{-1.0f, 0.0f, 0.0f};

inline float Distance(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(a, b);
}

// Steps current towards target by at most maxDistanceDelta without passing it.
inline glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target,
                             float maxDistanceDelta) {
    const glm::vec3 toTarget = target - current;
    const float distance = glm::length(toTarget);
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + toTarget * (maxDistanceDelta / distance);
}

// The part of v along onNormal; zero when onNormal is (almost) zero.
inline glm::vec3 Project(const glm::vec3& v, const glm::vec3& onNormal) {
    const float length2 = glm::dot(onNormal, onNormal);
    if (length2 < 1e-12f) return glm::vec3(0.0f);
    return onNormal * (glm::dot(v, onNormal) / length2);
}

// v with its part along planeNormal removed; v itself when the normal is (almost) zero.
inline glm::vec3 ProjectOnPlane(const glm::vec3& v, const glm::vec3& planeNormal) {
    return v - Project(v, planeNormal);
}

// Unsigned angle in degrees, [0, 180]; 0 when either vector is (almost) zero.
inline float Angle(const glm::vec3& from, const glm::vec3& to) {
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15f) return 0.0f;
    float cosine = glm::dot(from, to) / denominator;
    cosine = cosine < -1.0f ? -1.0f : (cosine > 1.0f ? 1.0f : cosine);
    return std::acos(cosine) * (180.0f / std::numbers::pi_v<float>);
}

}  // namespace engine::Vector3
