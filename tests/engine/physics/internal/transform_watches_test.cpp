/*
 * Checks how TransformWatches gathers changed transforms. Acquire puts a watch on a transform as
 * its observer, changes queue it, and Drain hands over the queued transforms and empties the
 * queue. Acquires of one transform share a watch that lasts until the matching number of Releases,
 * and a transform has room for just one observer, so Acquire can fail.
 */
#include "engine/physics/internal/transform_watches.h"

#include <vector>

#include "engine/core/scene.h"
#include "tests/support/engine_fixture.h"

namespace engine::physics_internal {
namespace {

using TransformWatchesTest = EngineFixture;

TEST_F(TransformWatchesTest, EachChangedTransformIsDrainedOnce) {
    TransformWatches watches;
    Transform& a = GameObject::Create("a")->transform();
    Transform& b = GameObject::Create("b")->transform();
    auto* wa = watches.Acquire(a);
    EXPECT_EQ(watches.Acquire(a), wa);  // shared, counted twice
    watches.Acquire(b);
    a.SetLocalPosition({1, 0, 0});
    // A second change before the Drain does not queue the transform again.
    a.SetLocalScale({2, 2, 2});
    b.SetLocalPosition({0, 1, 0});
    std::vector<Transform*> drained;
    watches.Drain([&](Transform& t) { drained.push_back(&t); });
    EXPECT_EQ(drained, (std::vector<Transform*>{&a, &b}));
    drained.clear();
    watches.Drain([&](Transform& t) { drained.push_back(&t); });
    EXPECT_TRUE(drained.empty());
    // One of the two holders of wa lets go; the other keeps the watch working, so a is drained
    // once more below.
    watches.Release(wa);
    a.SetLocalPosition({2, 0, 0});
    watches.Drain([&](Transform& t) { drained.push_back(&t); });
    EXPECT_EQ(drained, std::vector<Transform*>{&a});
    EXPECT_EQ(watches.liveCount(), 2u);
}

TEST_F(TransformWatchesTest, ReleasedWhileQueuedIsNeitherDrainedNorLost) {
    TransformWatches watches;
    Transform& a = GameObject::Create("a")->transform();
    auto* w = watches.Acquire(a);
    a.SetLocalPosition({1, 0, 0});
    // The watch is still in the queue here; the Drain below must pass over it without calling back
    // for a.
    watches.Release(w);
    EXPECT_EQ(a.observer(), nullptr);
    EXPECT_EQ(watches.liveCount(), 0u);
    int drained = 0;
    watches.Drain([&](Transform&) { ++drained; });
    EXPECT_EQ(drained, 0);
    // The recycled watch serves the next transform.
    Transform& b = GameObject::Create("b")->transform();
    EXPECT_EQ(watches.Acquire(b), w);
}

struct Foreign : TransformObserver {
    void OnTransformChanged(Transform&) override {}
};

TEST_F(TransformWatchesTest, AForeignObserverIsLeftInPlace) {
    TransformWatches watches;
    Foreign foreign;
    Transform& a = GameObject::Create("a")->transform();
    a.SetObserver(&foreign);
    LogCapture capture;
    EXPECT_EQ(watches.Acquire(a), nullptr);
    EXPECT_EQ(a.observer(), &foreign);
    EXPECT_EQ(capture.CountContaining("already observed"), 1);
}

}  // namespace
}  // namespace engine::physics_internal
