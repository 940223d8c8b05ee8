/*
 * Sums waves of one-dimensional gradient noise into a position and a rotation offset, and lays
 * them on a camera state. Everything is computed from time_, the profile and the gains, and only
 * Apply moves time_. Hashes take the place of a random generator, so equal times give equal
 * shakes.
 */
#include "engine/vcam/camera_noise.h"

#include <cmath>
#include <cstdint>

#include "engine/math/quaternion.h"

namespace engine {
namespace {

std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// Keeps the top 24 bits, which a float holds exactly, and maps 0 to -1 and 16777215 to 1.
float Gradient(std::int64_t cell) {
    const std::uint32_t bits = Hash(static_cast<std::uint32_t>(cell));
    return static_cast<float>(bits >> 8) * (2.0f / 16777215.0f) - 1.0f;
}

// Each wave starts at its own place along the noise so that axes do not move in step.
double Phase(int channel, std::size_t wave) {
    const std::uint32_t key =
        static_cast<std::uint32_t>(channel) * 977u + static_cast<std::uint32_t>(wave) * 31u + 1u;
    const std::uint32_t bits = Hash(key);
    return static_cast<double>(bits >> 16) / 256.0;  // [0, 256)
}

glm::vec3 Sum(const std::array<std::vector<NoiseWave>, 3>& axes, int firstChannel, double time) {
    glm::vec3 sum(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        const std::vector<NoiseWave>& waves = axes[static_cast<std::size_t>(axis)];
        for (std::size_t i = 0; i < waves.size(); ++i) {
            const double x = time * waves[i].frequency + Phase(firstChannel + axis, i);
            sum[axis] += waves[i].amplitude * GradientNoise(x);
        }
    }
    return sum;
}

}  // namespace

// Blends the ramps of the two neighbouring cells. At f = 0.5 the fade is 0.5, so gradients 1 and
// -1 give ramps of 0.5 each and a result of 1.
float GradientNoise(double x) {
    const double cell = std::floor(x);
    const float f = static_cast<float>(x - cell);
    const auto i = static_cast<std::int64_t>(cell);
    const float fade = f * f * f * (f * (f * 6.0f - 15.0f) + 10.0f);
    const float left = Gradient(i) * f;
    const float right = Gradient(i + 1) * (f - 1.0f);
    // 1-D gradient noise peaks at half a unit; doubling fills [-1, 1].
    return 2.0f * (left + (right - left) * fade);
}

glm::vec3 CameraNoise::PositionOffset() const {
    return Sum(profile.position, 0, time_) * amplitudeGain;
}

glm::vec3 CameraNoise::RotationOffset() const {
    // Channels 3 to 5 keep rotation on other phase keys than position, which uses 0 to 2.
    return Sum(profile.rotation, 3, time_) * amplitudeGain;
}

void CameraNoise::Apply(CameraState& state, float dt) {
    // The clock runs even at zero amplitude, so raising the gain later resumes at the current
    // time.
    time_ += static_cast<double>(dt) * frequencyGain;
    if (amplitudeGain == 0.0f) return;
    // Uses the rotation before it is shaken, so this line has to come before the next.
    state.position += state.rotation * PositionOffset();
    state.rotation = state.rotation * Quaternion::Euler(RotationOffset());
}

}  // namespace engine
