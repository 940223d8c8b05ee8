#pragma once
// A linear RGBA colour with float channels, as materials, lights and effects hold it.
#include <glm/vec4.hpp>

#include "engine/io/image.h"

namespace engine {

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1)
        : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }

    // Bytes map onto 0…1 as n / 255.
    static constexpr Color FromRgba8(Rgba8 p) {
        return {p.r / 255.f, p.g / 255.f, p.b / 255.f, p.a / 255.f};
    }
    // Channels are clamped to 0…1 and rounded to the nearest byte.
    Rgba8 ToRgba8() const;

    glm::vec4 ToVec4() const { return {r, g, b, a}; }
    static constexpr Color FromVec4(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }

    // All four channels, unclamped (colours may run past 1 for intensity).
    static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
        return from + (to - from) * t;
    }

    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(const Color& x, float s) {
        return {x.r * s, x.g * s, x.b * s, x.a * s};
    }
    friend constexpr Color operator*(float s, const Color& x) { return x * s; }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
