#pragma once
// Scene queries and world settings of the current engine's physics world.
#include <glm/vec3.hpp>
#include <limits>

#include "engine/core/layers.h"
#include "engine/core/object.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    glm::vec3 point{0};   // on the surface of the collider hit
    glm::vec3 normal{0};  // that surface's normal
    float distance = 0;   // how far the ray (or the sphere's centre) travelled
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  // the collider's body, if it has one
    // The body's transform when the collider belongs to one, else the collider's;
    // null when nothing was hit or it is gone.
    Transform* transform() const;
};

namespace Physics {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Every layer but "Ignore Raycast".
inline constexpr LayerMask kDefaultRaycastLayers{~(1u << Layers::kIgnoreRaycast)};

// The first collider on `layerMask` along the ray; casts see triggers too. A cast
// that starts inside a collider does not hit that one.
bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
             float maxDistance = kInfinity, LayerMask layerMask = kDefaultRaycastLayers);
// The first collider a sphere of `radius` touches when swept along the ray.
bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                float maxDistance = kInfinity, LayerMask layerMask = kDefaultRaycastLayers);

glm::vec3 gravity();
void SetGravity(const glm::vec3& gravity);

}  // namespace Physics
}  // namespace engine
