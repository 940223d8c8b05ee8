#include "engine/math/quaternion.h"

#include <cmath>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

#include "engine/math/mathf.h"

namespace engine::Quaternion {
namespace {

// Keeps an angle in [0, 360) so that round trips compare cleanly.
float WrapDegrees(float degrees) {
    const float wrapped = Mathf::Repeat(degrees, 360.0f);
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to) {
    const float cosine = glm::dot(from, to);
    if (cosine < -0.999999f) {
        // Opposite directions: any axis perpendicular to `from` works.
        glm::vec3 axis = glm::cross(glm::vec3(0, 1, 0), from);
        if (glm::dot(axis, axis) < 1e-12f) axis = glm::cross(glm::vec3(1, 0, 0), from);
        return glm::angleAxis(Mathf::PI, glm::normalize(axis));
    }
    const glm::vec3 axis = glm::cross(from, to);
    return glm::normalize(glm::quat(1.0f + cosine, axis.x, axis.y, axis.z));
}

}  // namespace

glm::quat Euler(float x, float y, float z) {
    const glm::quat yaw = glm::angleAxis(y * Mathf::Deg2Rad, glm::vec3(0, 1, 0));
    const glm::quat pitch = glm::angleAxis(x * Mathf::Deg2Rad, glm::vec3(1, 0, 0));
    const glm::quat roll = glm::angleAxis(z * Mathf::Deg2Rad, glm::vec3(0, 0, 1));
    return yaw * pitch * roll;
}

glm::vec3 EulerAngles(const glm::quat& rotation) {
    // GLM's YXZ matrix is yaw * pitch * roll, the same order as Euler above.
    float yaw = 0.0f;
    float pitch = 0.0f;
    float roll = 0.0f;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(rotation)), yaw, pitch, roll);
    return glm::vec3(WrapDegrees(pitch * Mathf::Rad2Deg), WrapDegrees(yaw * Mathf::Rad2Deg),
                     WrapDegrees(roll * Mathf::Rad2Deg));
}

glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
    const float length2 = glm::dot(axis, axis);
    if (length2 < 1e-12f) return glm::identity<glm::quat>();
    return glm::angleAxis(degrees * Mathf::Deg2Rad, axis / std::sqrt(length2));
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const float forwardLength2 = glm::dot(forward, forward);
    if (forwardLength2 < 1e-12f) return glm::identity<glm::quat>();
    const glm::vec3 f = forward / std::sqrt(forwardLength2);
    const glm::vec3 side = glm::cross(up, f);
    if (glm::dot(side, side) <= 1e-10f * glm::dot(up, up))
        return FromToRotation(glm::vec3(0, 0, 1), f);
    // Builds the basis (up × f, f × side, f): +Z forward in any handedness despite the name.
    return glm::normalize(glm::quatLookAtLH(f, up));
}

float Angle(const glm::quat& a, const glm::quat& b) {
    const float cosine = std::fmin(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return 2.0f * std::acos(cosine) * Mathf::Rad2Deg;
}

}  // namespace engine::Quaternion
