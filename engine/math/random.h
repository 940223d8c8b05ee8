#pragma once
// Pseudo-random numbers that repeat exactly for the same start value on every platform:
// the generator and the mapping to floats are integer and IEEE arithmetic only.
#include <array>
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// The whole generator state; saving and restoring it replays the same numbers.
struct RandomState {
    std::array<std::uint32_t, 4> words{};
    bool operator==(const RandomState&) const = default;
};

// One independent stream (xoshiro128**). Not thread-safe; give each thread its own.
class RandomStream {
public:
    RandomStream() : RandomStream(0u) {}
    explicit RandomStream(std::uint32_t start) { InitState(start); }
    explicit RandomStream(const RandomState& state) { SetState(state); }

    // Restarts the stream; equal start values give equal sequences.
    void InitState(std::uint32_t start);
    RandomState GetState() const { return state_; }
    // An all-zero state would only ever produce zeros, so it is replaced by InitState(0).
    void SetState(const RandomState& state);

    // 32 uniformly distributed bits.
    std::uint32_t NextBits();
    // Uniform in [0, 1], both ends included (24-bit resolution).
    float value();
    // Uniform between a and b, both included; works with a > b.
    float Range(float a, float b);
    // Uniform integer in [a, b); returns a, drawing nothing, when b <= a.
    int Range(int a, int b);
    // Uniform over the disc of radius 1 (boundary included).
    glm::vec2 InsideUnitCircle();
    // Uniform over the ball of radius 1 (boundary included).
    glm::vec3 InsideUnitSphere();
    // Uniform direction: a point on the sphere of radius 1.
    glm::vec3 OnUnitSphere();

private:
    RandomState state_;
};

// Maps the top 24 bits of a draw onto [0, 1]: all zeros give 0, all ones give exactly 1.
float UnitFloatFromBits(std::uint32_t bits);

// The game's shared stream. Runs that start it with the same value repeat exactly.
class Random {
public:
    static void InitState(std::uint32_t start) { Shared().InitState(start); }
    static RandomState GetState() { return Shared().GetState(); }
    static void SetState(const RandomState& state) { Shared().SetState(state); }

    static float value() { return Shared().value(); }
    static float Range(float a, float b) { return Shared().Range(a, b); }
    static int Range(int a, int b) { return Shared().Range(a, b); }
    static glm::vec2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }
    static glm::vec3 InsideUnitSphere() { return Shared().InsideUnitSphere(); }
    static glm::vec3 OnUnitSphere() { return Shared().OnUnitSphere(); }

    static RandomStream& Shared();
};

}  // namespace engine
