#include "engine/math/random.h"

#include <cmath>

namespace engine {
namespace {

constexpr std::uint32_t RotateLeft(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

// splitmix64: spreads a small start value over the whole state.
std::uint64_t SplitMix(std::uint64_t& counter) {
    std::uint64_t z = (counter += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

bool IsZero(const RandomState& state) {
    for (std::uint32_t w : state.words) {
        if (w != 0) return false;
    }
    return true;
}

// Signed unit draw in [-1, 1] for the rejection loops below.
float SignedUnit(RandomStream& stream) {
    return 2.0f * stream.value() - 1.0f;
}

}  // namespace

float UnitFloatFromBits(std::uint32_t bits) {
    // Both operands are exact floats and IEEE division is correctly rounded, so this is the
    // same everywhere and the top draw lands on 1 exactly.
    return static_cast<float>(bits >> 8) / 16777215.0f;
}

void RandomStream::InitState(std::uint32_t start) {
    std::uint64_t counter = start;
    const std::uint64_t a = SplitMix(counter);
    const std::uint64_t b = SplitMix(counter);
    state_.words = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
                    static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
    if (IsZero(state_)) state_.words[0] = 1;
}

void RandomStream::SetState(const RandomState& state) {
    if (IsZero(state)) {
        InitState(0);
        return;
    }
    state_ = state;
}

std::uint32_t RandomStream::NextBits() {
    auto& s = state_.words;
    const std::uint32_t result = RotateLeft(s[1] * 5u, 7) * 9u;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 11);
    return result;
}

float RandomStream::value() {
    return UnitFloatFromBits(NextBits());
}

float RandomStream::Range(float a, float b) {
    const float u = value();
    // This form returns a and b exactly at the ends and cannot overflow for far-apart bounds;
    // the clamp removes a last-bit overshoot from rounding in between.
    const float x = a * (1.0f - u) + b * u;
    const float lo = a < b ? a : b;
    const float hi = a < b ? b : a;
    return x < lo ? lo : (x > hi ? hi : x);
}

int RandomStream::Range(int a, int b) {
    if (b <= a) return a;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    // Multiply-and-shift with rejection of the few low products that would bias the result.
    std::uint64_t product = static_cast<std::uint64_t>(NextBits()) * span;
    if (static_cast<std::uint32_t>(product) < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (static_cast<std::uint32_t>(product) < threshold) {
            product = static_cast<std::uint64_t>(NextBits()) * span;
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(a) +
                            static_cast<std::int64_t>(product >> 32));
}

glm::vec2 RandomStream::InsideUnitCircle() {
    // Rejection from the square keeps to exact arithmetic; angle-and-radius sampling would
    // depend on the platform's sin and cos.
    for (;;) {
        const glm::vec2 p(SignedUnit(*this), SignedUnit(*this));
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

glm::vec3 RandomStream::InsideUnitSphere() {
    for (;;) {
        const glm::vec3 p(SignedUnit(*this), SignedUnit(*this), SignedUnit(*this));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

glm::vec3 RandomStream::OnUnitSphere() {
    for (;;) {
        const glm::vec3 p(SignedUnit(*this), SignedUnit(*this), SignedUnit(*this));
        const float length2 = p.x * p.x + p.y * p.y + p.z * p.z;
        // Points near the centre would lose precision when scaled up to the surface.
        if (length2 <= 1.0f && length2 > 1e-4f) return p / std::sqrt(length2);
    }
}

RandomStream& Random::Shared() {
    static RandomStream stream;
    return stream;
}

}  // namespace engine
