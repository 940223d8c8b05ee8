#pragma once
// Exact sweeps of a sphere (radius 0 is a ray) against the primitive collider
// shapes, each given in the shape's own frame. Bullet's generic convex casts cost
// about a microsecond per shape, far too slow for blocks of thousands of boxes, so
// the casts run on these closed forms and Bullet only culls.
// A cast that starts touching or inside a shape does not hit it.
#include <glm/vec3.hpp>

namespace engine::physics_internal {

struct CastHit {
    float distance = 0;   // how far the sphere's centre travelled
    glm::vec3 point{0};   // on the shape's surface
    glm::vec3 normal{0};  // outward surface normal at `point`
};

// `dir` must be a unit vector; hits beyond `maxDistance` are ignored.
bool SweepSphereBox(const glm::vec3& origin, const glm::vec3& dir, float radius, float maxDistance,
                    const glm::vec3& halfExtents, CastHit& hit);
bool SweepSphereSphere(const glm::vec3& origin, const glm::vec3& dir, float radius,
                       float maxDistance, float sphereRadius, CastHit& hit);
// The capsule's segment runs along Y from -halfSegment to +halfSegment.
bool SweepSphereCapsule(const glm::vec3& origin, const glm::vec3& dir, float radius,
                        float maxDistance, float capsuleRadius, float halfSegment, CastHit& hit);

// Where a ray enters an axis-aligned box: 0 when it starts inside; false when it
// misses or enters beyond `maxDistance`.
bool RayBoxEntry(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& boxMin,
                 const glm::vec3& boxMax, float maxDistance, float& entry);

}  // namespace engine::physics_internal
