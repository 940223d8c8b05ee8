/*
 * Finds the nearest collider that a moving sphere, or a ray when the radius is 0, meets. One
 * best-first walk serves both levels: the broadphase trees lead to objects, and a body's own child
 * tree leads to its shapes. best_ is shared by all of it, so a hit found anywhere shortens the
 * search everywhere else. Since the cast in progress lives in members, one SceneQuery can run only
 * one cast at a time.
 */
#include "engine/physics/internal/scene_query.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/internal/shape_cast.h"
#include "engine/physics/internal/world_impl.h"

namespace engine::physics_internal {
// The ray is given in the tree's own frame. `leaf` may lower best_.distance during the walk, which
// prunes the nodes still to come.
template <class Leaf>
void SceneQuery::NearestFirst(const btDbvtNode* root, const glm::vec3& o, const glm::vec3& d,
                              std::vector<Entry>& heap, Leaf&& leaf) {
    if (!root) return;
    heap.clear();
    // A min-heap on entry distance.
    auto after = [](const Entry& a, const Entry& b) { return a.entry > b.entry; };
    auto push = [&](const btDbvtNode* node) {
        float entry;
        // Growing the box by the radius lets the sphere be treated as a ray. At edges and corners
        // this lets through a little too much, which the exact shape test then rejects.
        glm::vec3 lo = ToGlm(node->volume.Mins()) - radius_;
        glm::vec3 hi = ToGlm(node->volume.Maxs()) + radius_;
        if (!RayBoxEntry(o, d, lo, hi, best_.distance, entry)) return;
        heap.push_back({entry, node});
        std::push_heap(heap.begin(), heap.end(), after);
    };
    push(root);
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), after);
        const Entry next = heap.back();
        heap.pop_back();
        // A child's box lies within its parent's, so nothing left in the heap, or below it, can
        // start nearer than this entry.
        if (next.entry > best_.distance) break;
        if (next.node->isleaf()) {
            leaf(next.node);
        } else {
            push(next.node->childs[0]);
            push(next.node->childs[1]);
        }
    }
}

bool SceneQuery::Cast(const btDbvtBroadphase& broadphase, const glm::vec3& origin,
                      const glm::vec3& dir, float radius, float maxDistance, LayerMask layerMask,
                      QueryHit& hit) {
    origin_ = origin;
    dir_ = dir;
    radius_ = radius;
    mask_ = layerMask;
    best_ = QueryHit{};
    // Starting at the full range makes the same comparison prune what lies out of reach. `hit` is
    // left untouched when nothing is found.
    best_.distance = maxDistance;
    for (const btDbvt& set : broadphase.m_sets) {
        NearestFirst(set.m_root, origin_, dir_, outer_, [&](const btDbvtNode* leaf) {
            auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
            TestObject(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
        });
    }
    if (!best_.collider) return false;
    hit = best_;
    return true;
}

void SceneQuery::TestObject(const btCollisionObject& object) {
    auto* tag = static_cast<ObjectTag*>(object.getUserPointer());
    if (!tag) return;
    if (tag->kind == ObjectTag::Kind::Collider) {
        auto& s = static_cast<ColliderState&>(*tag);
        TestShape(s, *object.getCollisionShape(), object.getWorldTransform());
        return;
    }
    auto& body = static_cast<BodyState&>(*tag);
    const CompoundShape& compound = body.compound;
    const btTransform& pose = object.getWorldTransform();
    // The child tree lives in the body's frame.
    const glm::vec3 o = ToGlm(pose.invXform(ToBt(origin_)));
    // The transpose undoes a rotation and keeps lengths, so distances here compare directly with
    // best_.distance. For a body at (10, 0, 0) turned 90 degrees about z, a ray from (4, 0, 0)
    // along (1, 0, 0) becomes one from (0, 6, 0) along (0, -1, 0): still 6 from the centre.
    const glm::vec3 d = ToGlm(pose.getBasis().transpose() * ToBt(dir_));
    // This runs inside the outer walk's callback, so it needs a heap of its own. The compound must
    // have been refitted: a removed child's leaf keeps its old index, which may now belong to
    // another child.
    NearestFirst(compound.getDynamicAabbTree()->m_root, o, d, inner_, [&](const btDbvtNode* leaf) {
        const int i = leaf->dataAsInt;
        auto* owner = static_cast<ColliderState*>(compound.OwnerAt(i));
        if (!owner) return;
        TestShape(*owner, *compound.getChildShape(i), pose * compound.getChildTransform(i));
    });
}

void SceneQuery::TestShape(ColliderState& owner, const btCollisionShape& shape,
                           const btTransform& pose) {
    // The layer is taken from each collider's own object, so children of one body can differ.
    if (!mask_.Contains(owner.owner->gameObject().layer())) return;
    const glm::vec3 o = ToGlm(pose.invXform(ToBt(origin_)));
    const glm::vec3 d = ToGlm(pose.getBasis().transpose() * ToBt(dir_));
    const ShapeKey& key = ShapeCache::KeyOf(shape);
    CastHit h;
    bool found = false;
    // The sweeps report no hit for a shape the sphere already overlaps at the start.
    switch (key.kind) {
        case ShapeKind::Box:
            found = SweepSphereBox(o, d, radius_, best_.distance, {key.a, key.b, key.c}, h);
            break;
        case ShapeKind::Sphere:
            found = SweepSphereSphere(o, d, radius_, best_.distance, key.a, h);
            break;
        case ShapeKind::Capsule:
            found = SweepSphereCapsule(o, d, radius_, best_.distance, key.a, key.b, h);
            break;
    }
    // The first hit may lie exactly at the maximum distance; after that only a strictly nearer one
    // replaces it.
    if (!found || (best_.collider && h.distance >= best_.distance)) return;
    best_.collider = &owner;
    best_.distance = h.distance;
    best_.point = ToGlm(pose(ToBt(h.point)));
    // A normal is only turned, while the point above is moved as well.
    best_.normal = ToGlm(pose.getBasis() * ToBt(h.normal));
}

}  // namespace engine::physics_internal
