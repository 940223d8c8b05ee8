/*
 * Checks the trail's fixed-size ring of timed points. Most tests call Record with a position and a
 * time of their own, which makes ageing exact and independent of frames; the last one lets the
 * engine's frames do the recording.
 */
#include "engine/render/trail_renderer.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

class TrailRendererTest : public EngineFixture {
protected:
    TrailRenderer* Make(int capacity) {
        auto* trail = GameObject::Create("axe")->AddComponent<TrailRenderer>(capacity);
        trail->SetTime(1.f);
        trail->SetMinVertexDistance(0.1f);
        return trail;
    }
    // Reads from index 0 upwards, which is oldest first, wherever the ring's start lies in
    // storage.
    static std::vector<float> Xs(const TrailRenderer& t) {
        std::vector<float> xs;
        for (int i = 0; i < t.pointCount(); ++i) xs.push_back(t.GetPoint(i).position.x);
        return xs;
    }
};

TEST_F(TrailRendererTest, AFullRingDropsTheOldestPoint) {
    TrailRenderer* t = Make(3);
    // The last time is 0.4 and the trail lasts 1 s, so points are lost here to the capacity of 3
    // and not to age.
    for (int i = 0; i < 5; ++i) t->Record({static_cast<float>(i), 0, 0}, 0.1f * i);
    EXPECT_EQ(t->pointCount(), 3);
    EXPECT_EQ(Xs(*t), (std::vector<float>{2, 3, 4}));
}

TEST_F(TrailRendererTest, PointsOlderThanTheTrailTimeAgeOut) {
    TrailRenderer* t = Make(8);
    t->Record({0, 0, 0}, 0.f);
    t->Record({1, 0, 0}, 0.5f);
    t->Record({2, 0, 0}, 1.f);
    EXPECT_EQ(Xs(*t), (std::vector<float>{0, 1, 2})) << "exactly 1 s old still shows";
    // At 1.6 the ages are 1.6, 1.1 and 0.6, so the first two points go.
    t->Record({3, 0, 0}, 1.6f);
    EXPECT_EQ(Xs(*t), (std::vector<float>{2, 3}));
    // Emitting off: nothing new, the rest still ages out.
    t->SetEmitting(false);
    // The point at x = 2 is now 1.1 s old and goes; the one at x = 3 is 0.5 s old and stays.
    t->Record({4, 0, 0}, 2.1f);
    EXPECT_EQ(Xs(*t), (std::vector<float>{3}));
    t->Record({5, 0, 0}, 3.f);
    EXPECT_EQ(t->pointCount(), 0);
}

TEST_F(TrailRendererTest, SmallMovesAddNoPoint) {
    TrailRenderer* t = Make(8);
    t->Record({0, 0, 0}, 0.f);
    t->Record({0.05f, 0, 0}, 0.1f);
    EXPECT_EQ(t->pointCount(), 1);
    // Distance counts from the last stored point, 0, not from the refused 0.05. Slow movement thus
    // adds up to a new point, and exactly 0.1 is enough.
    t->Record({0.1f, 0, 0}, 0.2f);
    EXPECT_EQ(t->pointCount(), 2);
}

TEST_F(TrailRendererTest, ClearStartsAfreshWhereTheObjectIs) {
    TrailRenderer* t = Make(4);
    // Six points into four places make the ring wrap before it is cleared.
    for (int i = 0; i < 6; ++i) t->Record({static_cast<float>(i), 0, 0}, 0.f);
    t->Clear();
    EXPECT_EQ(t->pointCount(), 0);
    t->Record({9, 0, 0}, 0.f);
    t->Record({10, 0, 0}, 0.f);
    EXPECT_EQ(Xs(*t), (std::vector<float>{9, 10})) << "the ring keeps working after a clear";
}

TEST_F(TrailRendererTest, FollowsItsObjectFrameByFrame) {
    TrailRenderer* t = Make(16);
    for (int i = 0; i < 3; ++i) {
        t->transform().SetPosition({static_cast<float>(i), 0, 0});
        Frame(0.1f);
    }
    EXPECT_EQ(Xs(*t), (std::vector<float>{0, 1, 2}));
    EXPECT_LT(t->GetPoint(0).time, t->GetPoint(2).time);
}

}  // namespace
}  // namespace engine
