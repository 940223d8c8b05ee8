/*
 * Checks the ready-made transform tweens: hops, punches, moves, scaling and turning, and how they
 * stop. Each test starts a tween on the fixture's object, advances engine time and compares the
 * transform with values worked out by hand. End states are mostly compared exactly, since a tween
 * must finish on its target and not merely near it. Values on the way get a small tolerance.
 */
#include "engine/tween/transform_tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/scene.h"
#include "engine/math/quaternion.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

class TransformTweens : public EngineFixture {
protected:
    // Member order matters: go has to exist before t binds to its transform, and both need the
    // engine that the base class sets up first.
    GameObject* go = GameObject::Create("mover");
    Transform& t = go->transform();
};

TEST_F(TransformTweens, HopLandsOnTargetAndPeaksAtHeightOverTheLine) {
    const glm::vec3 start(0, 1, 0), end(4, 3, 2);
    t.SetPosition(start);
    int done = 0;
    DoHop(t, end, 2.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    float highestLift = -1;
    float timeOfPeak = 0;
    for (int frame = 1; frame <= 40; ++frame) {
        Frame(0.025f);
        const float time = frame * 0.025f;
        // The straight line from start to end rises from y = 1 to 3, and the hop's height of 2 is
        // measured above it. At half time the line is at 2 and the object at 4. The cap holds the
        // line at its end value once the hop is over.
        const float baseline = 1 + 2 * std::min(time, 1.0f);
        const float lift = t.position().y - baseline;
        if (lift > highestLift) highestLift = lift, timeOfPeak = time;
        // Leaves the landing frame out; the exact comparison after the loop covers it.
        if (time < 0.999f) {
            EXPECT_NEAR(t.position().x, 4 * time, 1e-4f) << "horizontal speed is constant";
            EXPECT_NEAR(t.position().z, 2 * time, 1e-4f);
        }
    }
    EXPECT_EQ(t.position(), end);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(highestLift, 2.0f, 1e-4f);
    EXPECT_NEAR(timeOfPeak, 0.5f, 1e-4f);
}

TEST_F(TransformTweens, HopEaseRemapsTheWholeFlight) {
    t.SetPosition({0, 0, 0});
    DoHop(t, {8, 0, 0}, 1.0f, 1.0f).SetEase(Ease::OutQuad);
    Frames(4, 0.125f);  // half the time: OutQuad has covered three quarters of the way
    // OutQuad at 0.5 gives 1 - 0.5 * 0.5 = 0.75, and 8 * 0.75 = 6. The height follows the eased
    // progress too: 4 * 0.75 * 0.25 = 0.75, where plain time would put it at the peak of 1.
    EXPECT_NEAR(t.position().x, 6.0f, 1e-5f);
    EXPECT_NEAR(t.position().y, 1.0f - 0.25f, 1e-5f);  // past the peak, falling
    Frames(4, 0.125f);
    EXPECT_EQ(t.position(), glm::vec3(8, 0, 0));
}

TEST_F(TransformTweens, HopStartsFromWhereTheObjectIsWhenItsDelayEnds) {
    t.SetPosition({0, 0, 0});
    DoHop(t, {2, 0, 0}, 1.0f, 0.5f).SetDelay(0.25f).SetEase(Ease::Linear);
    Frame(0.125f);
    t.SetPosition({-2, 0, 0});  // moved while the tween waits
    Frame(0.125f);              // the delay ends here
    EXPECT_EQ(t.position(), glm::vec3(-2, 0, 0));
    // Half of the 0.5 s flight from -2 to 2 is x = 0, at the peak. Had the start been read when
    // the tween was made, x would be 1.
    Frames(2, 0.125f);
    EXPECT_NEAR(t.position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(t.position().y, 1.0f, 1e-5f);
}

TEST_F(TransformTweens, PunchEndsExactlyWhereItBegan) {
    struct Case {
        int vibrato;
        float elasticity;
        float duration;
    };
    for (const Case c : {Case{1, 1.0f, 0.15f}, Case{10, 1.0f, 1.0f}, Case{7, 0.3f, 0.4f}}) {
        const glm::vec3 rest(1.3f, 0.7f, 2.1f);
        t.SetLocalScale(rest);
        const glm::vec3 punch = rest * 0.1f;
        DoPunchScale(t, punch, c.duration, c.vibrato, c.elasticity);
        float largest = 0;
        // Runs a little past the duration, so the last frame is sure to be included.
        for (float time = 0; time < c.duration + 0.05f; time += 1.f / 60.f) {
            Frame();
            largest = std::max(largest, t.localScale().x - rest.x);
        }
        // Exact on purpose: a tiny remainder would add up on an object that is punched again and
        // again.
        EXPECT_EQ(t.localScale(), rest) << "vibrato " << c.vibrato;
        EXPECT_GT(largest, punch.x * 0.8f) << "it did swing out";
        // The swing may come close to the full punch but must not exceed it, apart from rounding.
        EXPECT_LE(largest, punch.x + 1e-5f);
    }
}

TEST_F(TransformTweens, PunchPositionReturnsToTheLocalRestingPlace) {
    GameObject* parent = GameObject::Create("parent");
    // With the parent away from the origin, local and world positions differ, so a punch that
    // wrote world coordinates would not return to (0, 1, 0) locally.
    parent->transform().SetPosition({5, 0, 0});
    t.SetParent(&parent->transform(), false);
    t.SetLocalPosition({0, 1, 0});
    DoPunchPosition(t, {0, 0.5f, 0}, 0.3f, 5, 0.5f);
    // 0.15 s, halfway through the 0.3 s punch; the 20 frames further down run well past its end.
    Frames(6, 0.025f);
    EXPECT_NE(t.localPosition(), glm::vec3(0, 1, 0));
    Frames(20, 0.025f);
    EXPECT_EQ(t.localPosition(), glm::vec3(0, 1, 0));
}

TEST_F(TransformTweens, MoveAndScaleReachTheirEndValues) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({0, 10, 0});
    t.SetParent(&parent->transform(), false);
    // The target is in world space: under a parent at y = 10 the local end is (1, -8, 3). The
    // world position is worked out through the parent, hence the tolerance below. DoLocalMove, by
    // contrast, is compared exactly.
    DoMove(t, {1, 2, 3}, 0.5f);
    // OutBack overshoots before it settles, so the final step has to land on 2.5 itself.
    DoScale(t, 2.5f, 0.25f).SetEase(Ease::OutBack);
    Frames(2, 0.125f);
    EXPECT_EQ(t.localScale(), glm::vec3(2.5f));
    Frames(2, 0.125f);
    EXPECT_NEAR(glm::distance(t.position(), glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
    DoLocalMove(t, {0, -1, 0}, 0.25f);
    Frames(2, 0.125f);
    EXPECT_EQ(t.localPosition(), glm::vec3(0, -1, 0));
}

TEST_F(TransformTweens, LookAtYTurnsAboutTheVerticalOnlyTheShorterWay) {
    t.SetPosition({1, 0, 1});
    const glm::quat tilt = Quaternion::Euler(20, 0, 0);  // pitched forward
    t.SetRotation(tilt);
    const float tiltY = t.forward().y;
    // Target is up and to the left (-X) and a little behind: a turn of a bit more than 90°.
    DoLookAtY(t, {-9, 7, 0}, 0.2f).SetEase(Ease::Linear);
    Frame(0.1f);
    // The whole turn is about 96 degrees to the left, so halfway it is about 48 and x is negative.
    // The long way round, about 264 degrees to the right, would make x positive here.
    EXPECT_LT(t.forward().x, 0.0f) << "turned left, not round the long way";
    Frame(0.1f);
    glm::vec3 flat = t.forward();
    EXPECT_NEAR(flat.y, tiltY, 1e-5f) << "tilt kept";
    flat.y = 0;
    // Target minus position is (-10, 7, -1). The height is dropped, because the turn is about the
    // vertical axis only.
    const glm::vec3 wanted = glm::normalize(glm::vec3(-10, 0, -1));
    EXPECT_NEAR(glm::dot(glm::normalize(flat), wanted), 1.0f, 1e-5f);
}

TEST_F(TransformTweens, RotateReachesTheEndRotation) {
    const glm::quat end = Quaternion::Euler(0, 120, 30);
    DoRotate(t, end, 0.25f);
    Frames(2, 0.125f);
    // Exact equality needs the last step to set the end rotation itself, as an interpolated
    // quaternion could differ by rounding.
    EXPECT_EQ(t.rotation(), end);
}

TEST_F(TransformTweens, DestroyedTargetStopsSilently) {
    int done = 0;
    DoMove(t, {5, 0, 0}, 0.5f).OnComplete([&] { ++done; });
    Frame(0.125f);
    // t refers to a part of go, so nothing after this line may read it. The frames that follow
    // outlast the 0.5 s move, which shows that completion is not reported for a destroyed target.
    Destroy(go);
    Frames(8, 0.125f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(ActiveTweenCount(), 0);
}

TEST_F(TransformTweens, StoppingByTransformOrObjectIsTheSame) {
    DoMove(t, {5, 0, 0}, 1.0f);
    DoScale(t, 2.0f, 1.0f);
    EXPECT_TRUE(IsTweening(*go));
    // The count covers the move and the scale, as both have this transform as target. The query
    // before goes through the object and the one after through the transform.
    EXPECT_EQ(KillTweens(t), 2);
    EXPECT_FALSE(IsTweening(t));
}

}  // namespace
}  // namespace engine
