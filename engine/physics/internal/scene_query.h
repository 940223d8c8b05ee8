#pragma once
// Ray and sphere casts against the world. Bullet's own sweep against a compound
// tests every child inside the swept box (thousands for a block); this walks the
// broadphase trees and each compound's child tree nearest-first, prunes anything
// that starts beyond the best hit so far, and tests shapes with the closed forms
// of shape_cast.h. It reports the very child collider that was hit.
#include <btBulletDynamicsCommon.h>

#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/layers.h"

struct btDbvtNode;

namespace engine::physics_internal {

struct ColliderState;

struct QueryHit {
    ColliderState* collider = nullptr;
    float distance = 0;
    glm::vec3 point{0};
    glm::vec3 normal{0};
};

class SceneQuery {
public:
    // `dir` must be a unit vector.
    bool Cast(const btDbvtBroadphase& broadphase, const glm::vec3& origin, const glm::vec3& dir,
              float radius, float maxDistance, LayerMask layerMask, QueryHit& hit);

private:
    struct Entry {
        float entry;
        const btDbvtNode* node;
    };
    template <class Leaf>
    void NearestFirst(const btDbvtNode* root, const glm::vec3& o, const glm::vec3& d,
                      std::vector<Entry>& heap, Leaf&& leaf);
    void TestObject(const btCollisionObject& object);
    void TestShape(ColliderState& owner, const btCollisionShape& shape, const btTransform& pose);

    std::vector<Entry> outer_, inner_;
    // The cast in progress.
    glm::vec3 origin_{0}, dir_{0};
    float radius_ = 0;
    LayerMask mask_;
    QueryHit best_;
};

}  // namespace engine::physics_internal
