#pragma once
// Rotation helpers on GLM quaternions.
//
// World axes, the same as Transform's: +Y up, +Z forward, +X right. With +X drawn to the
// right of the screen these axes form a left-handed frame; the renderer keeps it so rather
// than mirroring the world. The maths is GLM's: a positive angle turns +Y towards +Z about
// +X, +Z towards +X about +Y and +X towards +Y about +Z. So positive yaw turns forward to the
// right (clockwise seen from above), positive pitch tips forward downwards, and positive roll
// tips up to the left.
//
// Euler angles are degrees (x pitch, y yaw, z roll) applied about the world axes in the order
// Z, then X, then Y: Euler(x, y, z) == AngleAxis(y, Y) * AngleAxis(x, X) * AngleAxis(z, Z).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine::Quaternion {

glm::quat Euler(float x, float y, float z);
inline glm::quat Euler(const glm::vec3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}
// The inverse of Euler: each angle in [0, 360); pitch comes back within ±90 (as 0..90 or
// 270..360). At ±90 pitch, yaw and roll share one axis and the whole turn is given as yaw.
glm::vec3 EulerAngles(const glm::quat& rotation);

// A turn of `degrees` about `axis` (need not be normalised; a zero axis gives identity).
glm::quat AngleAxis(float degrees, const glm::vec3& axis);

// The rotation whose forward (+Z) is `forward` and whose up (+Y) is as close to `up` as
// possible. A zero forward gives identity; a forward parallel to up takes the shortest turn
// from +Z instead.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));

// Angle in degrees, [0, 180], between two rotations.
float Angle(const glm::quat& a, const glm::quat& b);

}  // namespace engine::Quaternion
