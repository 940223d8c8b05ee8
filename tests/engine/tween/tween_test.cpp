/*
 * Checks a single tween from the outside: start value, delay, end, kill, completion, time scale,
 * and what its handle may still do afterwards. The fixture owns an engine, Fill starts a linear
 * tween on a shared Gauge, and Frame or Frames advance time by hand so that the value can be
 * compared with plain arithmetic. Settings are chained onto the returned handle before the first
 * frame runs. Callbacks capture locals by reference, so those tweens have to end, or at least not
 * fire again, before the test body returns.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/tween/transform_tweens.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

// A component holding the value a tween drives, so the tween has an object to target.
struct Gauge : Component {
    float value = 0;
};

class TweenTest : public EngineFixture {
protected:
    // Built by a member initialiser, which runs after the EngineFixture base is constructed;
    // GameObject::Create therefore already has an engine to work with.
    Gauge* gauge = GameObject::Create("gauge")->AddComponent<Gauge>();

    Tween Fill(float end, float duration) {
        Gauge* g = gauge;
        return Tween::To([g] { return g->value; }, [g](float v) { g->value = v; }, end, duration)
            .SetTarget(g)
            .SetEase(Ease::Linear);
    }
};

TEST_F(TweenTest, ValueRunsFromItsStartToItsEndOverTheDuration) {
    // A start other than zero shows that progress is applied to the distance: after 0.25 of the
    // run the value is 2 + (10 - 2) * 0.25 = 4.
    gauge->value = 2;
    int done = 0;
    Fill(10, 1.0f).OnComplete([&] { ++done; });
    Frames(2, 0.125f);
    EXPECT_FLOAT_EQ(gauge->value, 4);
    Frames(6, 0.125f);
    EXPECT_EQ(gauge->value, 10);
    EXPECT_EQ(done, 1);
    Frames(4, 0.125f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, DelayPostponesTheStartAndItsStartValue) {
    // The getter is read when the delay ends, not when the tween is made. Four frames make 0.5 s,
    // of which 0.25 s is delay, so the run of 0.5 s is half done: 0.5 + (1 - 0.5) * 0.5 = 0.75.
    Fill(1, 0.5f).SetDelay(0.25f);
    Frame(0.125f);
    gauge->value = 0.5f;  // changed during the delay: the tween starts from here
    Frames(3, 0.125f);    // delay over after two frames, then a quarter of the run
    EXPECT_FLOAT_EQ(gauge->value, 0.75f);
}

TEST_F(TweenTest, KillStopsWhereItIsAndNeverCompletes) {
    int done = 0;
    Fill(10, 1.0f).OnComplete([&] { ++done; });
    Frames(2, 0.125f);
    EXPECT_EQ(KillTweens(gauge), 1);
    Frames(10, 0.125f);
    EXPECT_FLOAT_EQ(gauge->value, 2.5f);
    EXPECT_EQ(done, 0);
}

TEST_F(TweenTest, CompleteSetsTheEndValueAndCompletesOnce) {
    struct Case {
        const char* how;
        void (*stop)(Tween&, Gauge*);
    };
    // Three ways to end a tween early that must agree. The lambdas capture nothing, which lets
    // them convert to the plain function pointer in Case.
    const Case cases[] = {
        {"CompleteTweens", [](Tween&, Gauge* g) { EXPECT_EQ(CompleteTweens(g), 1); }},
        {"KillTweens(target, true)", [](Tween&, Gauge* g) { EXPECT_EQ(KillTweens(g, true), 1); }},
        {"handle Complete", [](Tween& t, Gauge*) { t.Complete(); }},
    };
    for (const Case& c : cases) {
        gauge->value = 0;
        int done = 0;
        Tween t = Fill(10, 1.0f).OnComplete([&] { ++done; });
        Frames(2, 0.125f);
        c.stop(t, gauge);
        EXPECT_EQ(gauge->value, 10) << c.how;
        EXPECT_EQ(done, 1) << c.how;
        EXPECT_FALSE(t.IsActive()) << c.how;
        // Runs past the original duration to show that the completion does not come a second time.
        Frames(10, 0.125f);
        EXPECT_EQ(done, 1) << c.how;
    }
}

TEST_F(TweenTest, CompletingDuringTheDelayJumpsToTheEnd) {
    gauge->value = 3;
    float seenAtCompletion = -1;
    // The value is sampled inside the callback, so the end value must be written before the
    // completion runs, even though the tween has not started moving.
    Fill(7, 1.0f).SetDelay(5).OnComplete([&] { seenAtCompletion = gauge->value; });
    Frame(0.125f);
    CompleteTweens(gauge);
    EXPECT_EQ(seenAtCompletion, 7);
}

TEST_F(TweenTest, KillFromItsOwnUpdateRunsNoCompletion) {
    int done = 0;
    Tween t = Fill(10, 0.25f);
    // The kill comes from inside the tween's own step in the first frame, halfway through its 0.25
    // s. The manager must cope with the tween ending under it and not go on to complete it.
    t.OnUpdate([&] { KillTweens(gauge); }).OnComplete([&] { ++done; });
    Frames(4, 0.125f);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, UnscaledTweensRunUnderTimeScaleZero) {
    Gauge* other = GameObject::Create("other")->AddComponent<Gauge>();
    Fill(1, 0.5f);
    Tween::To([other] { return other->value; }, [other](float v) { other->value = v; }, 1, 0.5f)
        .SetTarget(other)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    bool called = false;
    // With SetUpdate(true) the call counts real frame time, so its 0.25 s pass in two frames
    // although scaled time stands still.
    Tween::DelayedCall(0.25f, [&] { called = true; }).SetUpdate(true);
    Time::SetTimeScale(0);
    Frames(2, 0.125f);
    EXPECT_TRUE(called);
    EXPECT_FLOAT_EQ(other->value, 0.5f);
    EXPECT_EQ(gauge->value, 0);
    // The scaled tween was held, not dropped: it resumes and covers 0.25 s of its 0.5 s.
    Time::SetTimeScale(1);
    Frames(2, 0.125f);
    EXPECT_FLOAT_EQ(gauge->value, 0.5f);
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsTime) {
    int calls = 0;
    // 0.3 falls between frames: 0.25 s have passed after two, and the third, at 0.375 s, is the
    // first to reach it.
    Tween::DelayedCall(0.3f, [&] { ++calls; });
    Frames(2, 0.125f);
    EXPECT_EQ(calls, 0);
    Frames(4, 0.125f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, DestroyedComponentTargetStopsTheSetter) {
    int done = 0;
    int writes = 0;
    Gauge* g = gauge;
    // The lambdas hold a raw pointer, so a write after the component is freed would touch dead
    // memory; SetTarget is what ties the tween to the component's life. Writes are counted in a
    // local because the value can no longer be read once the component is gone.
    Tween::To([g] { return g->value; }, [&writes, g](float v) { g->value = v, ++writes; }, 1, 1)
        .SetTarget(g)
        .OnComplete([&] { ++done; });
    Frame(0.125f);
    EXPECT_EQ(writes, 1);
    Destroy(g);  // freed at the end of this frame
    Frame(0.125f);
    const int writesBeforeFree = writes;
    Frames(10, 0.125f);
    EXPECT_EQ(writes, writesBeforeFree);
    EXPECT_EQ(done, 0);
}

TEST_F(TweenTest, CurveEaseShapesProgress) {
    // Full progress already at half time, held after.
    AnimationCurve curve{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}};
    // The curve replaces the linear ease set by Fill. At 0.5 s it already yields 1, so the value
    // is 8 where linear would give 4.
    Fill(8, 1.0f).SetEase(curve);
    Frames(4, 0.125f);
    EXPECT_FLOAT_EQ(gauge->value, 8);
}

TEST_F(TweenTest, ColourTweensEveryChannel) {
    glm::vec4 colour(1, 1, 1, 0);
    // No ease or target is set: the check is made at the end, where the result is the exact end
    // value.
    Tween::To([&] { return colour; }, [&](const glm::vec4& c) { colour = c; },
              glm::vec4(0, 0.5f, 1, 1), 0.25f);
    Frames(2, 0.125f);
    EXPECT_EQ(colour, glm::vec4(0, 0.5f, 1, 1));
}

// Makes a tween in its Update, as game code does.
struct Starter : Component {
    Gauge* gauge = nullptr;
    bool started = false;
    void Update() override {
        if (started) return;
        started = true;
        Gauge* g = gauge;
        Tween::To([g] { return g->value; }, [g](float v) { g->value = v; }, 1, 0.5f)
            .SetEase(Ease::Linear);
    }
};

// The tween step comes after Update in a frame, so without a rule for new tweens this one would
// move at once. The second frame gives 0.125 / 0.5 = 0.25.
TEST_F(TweenTest, TweenMadeDuringAFrameFirstMovesInTheNext) {
    auto* starter = GameObject::Create("starter")->AddComponent<Starter>();
    starter->gauge = gauge;
    Frame(0.125f);  // Start runs; Update makes the tween
    EXPECT_EQ(gauge->value, 0);
    Frame(0.125f);
    EXPECT_FLOAT_EQ(gauge->value, 0.25f);
}

TEST_F(TweenTest, HandleOfAnEndedTweenNeverReachesItsSuccessor) {
    Tween old = Fill(1, 0.125f);
    Frames(2, 0.125f);  // ends, and its slot is free again
    ASSERT_FALSE(old.IsActive());
    int done = 0;
    Tween fresh = Fill(2, 1.0f).OnComplete([&] { ++done; });
    // The old handle may point at the slot the fresh tween now uses. If any of these calls got
    // through, the fresh tween would be killed, lose its counter or wait 100 s, and the checks
    // below would fail.
    old.Kill();
    old.OnComplete([] { FAIL() << "an ended tween took a setting"; });
    old.SetDelay(100);
    EXPECT_TRUE(fresh.IsActive());
    Frames(8, 0.125f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(gauge->value, 2);
}

TEST_F(TweenTest, HandleOutlivesItsEngine) {
    Tween handle;
    {
        // While it lives, the inner engine takes the new tween. After its end the handle must
        // neither touch the freed engine nor be looked up in the fixture's.
        auto inner = std::make_unique<Engine>();
        handle = Tween::DelayedCall(1, [] {});
        EXPECT_TRUE(handle.IsActive());
    }
    EXPECT_FALSE(handle.IsActive());  // the fixture's engine has its own tweens
    handle.Kill();
}

TEST_F(TweenTest, KillWithoutTargetTouchesNothing) {
    Fill(1, 1.0f);
    // Has no target, so a null argument compared naively with stored targets would match it.
    Tween::DelayedCall(1, [] {});
    EXPECT_EQ(KillTweens(nullptr), 0);
    EXPECT_EQ(ActiveTweenCount(), 2);
}

}  // namespace
}  // namespace engine
