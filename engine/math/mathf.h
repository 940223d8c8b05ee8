#pragma once
// Scalar helpers for game code. The vector and rotation helpers live beside this file and
// are included here so one include covers the usual needs.
#include <cmath>
#include <numbers>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine::Mathf {

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;

// When lo > hi the lower bound is tested first, so the result is lo for values below it.
constexpr float Clamp(float value, float lo, float hi) {
    return value < lo ? lo : (value > hi ? hi : value);
}
constexpr int Clamp(int value, int lo, int hi) {
    return value < lo ? lo : (value > hi ? hi : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

// Written so that t = 0 gives a and t = 1 gives b exactly.
constexpr float LerpUnclamped(float a, float b, float t) {
    return a * (1.0f - t) + b * t;
}
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

// Steps current towards target by at most maxDelta without passing it.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

// Equal up to a millionth of the larger magnitude, or a millionth near zero.
inline bool Approximately(float a, float b) {
    const float scale = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) <= std::fmax(1e-6f * scale, 1e-6f);
}

// Hermite-smoothed interpolation from `from` to `to`; t is clamped.
constexpr float SmoothStep(float from, float to, float t) {
    const float u = Clamp01(t);
    return LerpUnclamped(from, to, u * u * (3.0f - 2.0f * u));
}

// Wraps t into [0, length]; 0 when length is not positive.
inline float Repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Goes 0 → length → 0 as t grows by 2 × length.
inline float PingPong(float t, float length) {
    return length - std::fabs(Repeat(t, length * 2.0f) - length);
}

// Shortest signed turn in degrees from current to target, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// Interpolates angles in degrees along the shortest way round.
inline float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

}  // namespace engine::Mathf
