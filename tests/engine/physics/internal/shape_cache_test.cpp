/*
 * Checks that a ShapeCache hands out one Bullet shape for equal keys, drops it with its last user,
 * and builds shapes whose size and key can be read back.
 */
#include "engine/physics/internal/shape_cache.h"

#include <gtest/gtest.h>

namespace engine::physics_internal {
namespace {

TEST(ShapeCacheTest, EqualSizesShareOneShapeUntilTheLastLetsGo) {
    ShapeCache cache;
    const ShapeKey voxel{ShapeKind::Box, 0.03f, 0.03f, 0.03f};
    btCollisionShape* a = cache.Acquire(voxel);
    btCollisionShape* b = cache.Acquire(voxel);
    btCollisionShape* ball = cache.Acquire({ShapeKind::Sphere, 0.03f, 0, 0});
    EXPECT_EQ(a, b);
    EXPECT_NE(a, ball);
    EXPECT_EQ(cache.size(), 2u);
    // The box was acquired twice, so one Release leaves both shapes in the cache and the second
    // drops the box alone.
    cache.Release(a);
    EXPECT_EQ(cache.size(), 2u);
    cache.Release(b);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(ShapeCache::KeyOf(*ball).kind, ShapeKind::Sphere);
}

TEST(ShapeCacheTest, SmallBoxesKeepTheirSize) {
    ShapeCache cache;
    const ShapeKey key{ShapeKind::Box, 0.01f, 0.02f, 0.5f};
    auto* box = static_cast<btBoxShape*>(cache.Acquire(key));
    // Bullet's default margin of 0.04 would swallow a box this small.
    EXPECT_NEAR(box->getHalfExtentsWithMargin().x(), 0.01f, 1e-6f);
    EXPECT_GT(box->getHalfExtentsWithoutMargin().x(), 0.f);
    EXPECT_EQ(ShapeCache::KeyOf(*box), key);
    // The capsule key holds the radius and then half the straight length, without the round ends.
    auto* capsule = static_cast<btCapsuleShape*>(cache.Acquire({ShapeKind::Capsule, 0.5f, 1, 0}));
    EXPECT_FLOAT_EQ(capsule->getHalfHeight(), 1.f);
    EXPECT_FLOAT_EQ(capsule->getRadius(), 0.5f);
}

}  // namespace
}  // namespace engine::physics_internal
