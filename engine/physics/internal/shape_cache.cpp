#include "engine/physics/internal/shape_cache.h"

#include <algorithm>
#include <bit>

namespace engine::physics_internal {
namespace {

std::unique_ptr<btCollisionShape> Make(const ShapeKey& k) {
    switch (k.kind) {
        case ShapeKind::Box: {
            auto box = std::make_unique<btBoxShape>(btVector3(k.a, k.b, k.c));
            // Bullet's default margin (0.04) is larger than a small voxel; keep it a
            // fraction of the smallest half extent so the box keeps its size.
            const float smallest = std::min({k.a, k.b, k.c});
            box->setMargin(std::min(CONVEX_DISTANCE_MARGIN, 0.2f * smallest));
            return box;
        }
        case ShapeKind::Sphere:
            return std::make_unique<btSphereShape>(k.a);
        case ShapeKind::Capsule:
            return std::make_unique<btCapsuleShape>(k.a, 2 * k.b);
    }
    return nullptr;
}

}  // namespace

size_t ShapeCache::KeyHash::operator()(const ShapeKey& k) const {
    size_t h = static_cast<size_t>(k.kind);
    for (float f : {k.a, k.b, k.c}) h = h * 1000003u ^ std::bit_cast<uint32_t>(f);
    return h;
}

btCollisionShape* ShapeCache::Acquire(const ShapeKey& key) {
    Entry& e = entries_[key];
    if (!e.shape) {
        e.key = key;
        e.shape = Make(key);
        e.shape->setUserPointer(&e);  // map nodes never move
    }
    ++e.refs;
    return e.shape.get();
}

void ShapeCache::Release(btCollisionShape* shape) {
    if (!shape) return;
    auto* e = static_cast<Entry*>(shape->getUserPointer());
    if (--e->refs == 0) entries_.erase(e->key);
}

const ShapeKey& ShapeCache::KeyOf(const btCollisionShape& shape) {
    return static_cast<const Entry*>(shape.getUserPointer())->key;
}

}  // namespace engine::physics_internal
