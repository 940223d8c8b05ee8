#pragma once
// One Bullet shape per distinct kind and size, shared by every collider of that
// size (a block's thousands of equal boxes use one). Shared shapes are why compound
// children are only ever removed by index.
#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine::physics_internal {

enum class ShapeKind : uint8_t { Box, Sphere, Capsule };

// Sizes in world units: box half extents (a, b, c); sphere radius a; capsule
// radius a and half segment length b along Y.
struct ShapeKey {
    ShapeKind kind = ShapeKind::Box;
    float a = 0, b = 0, c = 0;
    bool operator==(const ShapeKey&) const = default;
};

class ShapeCache {
public:
    ShapeCache() = default;
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    btCollisionShape* Acquire(const ShapeKey& key);
    void Release(btCollisionShape* shape);
    size_t size() const { return entries_.size(); }

    // The exact sizes a shared shape was made with (Bullet's own getters round
    // through the margin).
    static const ShapeKey& KeyOf(const btCollisionShape& shape);

private:
    struct KeyHash {
        size_t operator()(const ShapeKey& k) const;
    };
    struct Entry {
        ShapeKey key;
        std::unique_ptr<btCollisionShape> shape;
        int refs = 0;
    };
    std::unordered_map<ShapeKey, Entry, KeyHash> entries_;
};

}  // namespace engine::physics_internal
