#pragma once
// Hand-held wobble for a virtual camera: a few smooth noise waves per axis, scaled by an
// amplitude gain and sped up by a frequency gain. Both gains at 0 hold the camera still. The
// waves repeat exactly from run to run.
#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/vcam/camera_state.h"

namespace engine {

struct NoiseWave {
    float frequency = 1.0f;  // cycles per second at frequency gain 1
    float amplitude = 0.0f;  // world units for position, degrees for rotation
};

struct NoiseProfile {
    std::array<std::vector<NoiseWave>, 3> position;  // along the camera's right, up, forward
    std::array<std::vector<NoiseWave>, 3> rotation;  // pitch, yaw, roll
};

class CameraNoise : public Component {
public:
    NoiseProfile profile;
    float amplitudeGain = 1.0f;
    float frequencyGain = 1.0f;

    // Advances the noise clock by dt × frequencyGain, then shakes `state` in its own axes.
    void Apply(CameraState& state, float dt);

    // The shake at the noise clock's current time.
    glm::vec3 PositionOffset() const;
    glm::vec3 RotationOffset() const;  // degrees
    double noiseTime() const { return time_; }

private:
    double time_ = 0.0;
};

// Smooth noise over the line: within [-1, 1], 0 at whole numbers, the same for the same x.
float GradientNoise(double x);

}  // namespace engine
