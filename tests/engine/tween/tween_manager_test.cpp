/*
 * Steps a scene frame by frame and checks how the tween manager orders its work: tweens move
 * before LateUpdate, and callbacks may start, complete or kill tweens while the pass is running.
 * The cases drive a Value component through Ramp, a linear tween that targets the component so
 * that CompleteTweens and KillTweens can find it. Steps of 0.125 are exact in binary, so a tween
 * ends on a frame boundary without rounding.
 */
#include "engine/tween/tween_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

struct Value : Component {
    float value = 0;
    std::vector<float>* lateSeen = nullptr;
    void LateUpdate() override {
        if (lateSeen) lateSeen->push_back(value);
    }
};

class TweenManagerTest : public EngineFixture {
protected:
    Value* Make() { return GameObject::Create("v")->AddComponent<Value>(); }
    static Tween Ramp(Value* v, float end, float duration) {
        return Tween::To([v] { return v->value; }, [v](float x) { v->value = x; }, end, duration)
            .SetTarget(v)
            .SetEase(Ease::Linear);
    }
};

TEST_F(TweenManagerTest, LateUpdateSeesTheValuesOfItsOwnFrame) {
    Value* v = Make();
    std::vector<float> seen;
    v->lateSeen = &seen;
    Ramp(v, 1, 0.5f);
    Frames(2, 0.125f);
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f}));
}

TEST_F(TweenManagerTest, TweenStartedByACompletionWaitsForTheNextFrame) {
    Value* v = Make();
    std::vector<std::string> log;
    Ramp(v, 1, 0.25f).OnComplete([&, v] {
        log.push_back("first done");
        // Made inside the pass that ends the first tween. Were it stepped in that same pass, the
        // value would already have left 1 when checked below.
        Ramp(v, 0, 0.25f).OnComplete([&] { log.push_back("second done"); });
    });
    Frames(2, 0.125f);
    EXPECT_EQ(v->value, 1);
    EXPECT_EQ(log, std::vector<std::string>{"first done"});
    Frame(0.125f);
    EXPECT_FLOAT_EQ(v->value, 0.5f);
    Frame(0.125f);
    EXPECT_EQ(v->value, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"first done", "second done"}));
}

TEST_F(TweenManagerTest, CallbacksMayCompleteAndKillOtherTweensInThePass) {
    Value* a = Make();
    Value* b = Make();
    Value* c = Make();
    int bDone = 0, cDone = 0;
    // Ends in the first frame, so b jumps to 5 long before its own second is up, and c is gone
    // before its turn comes.
    Ramp(a, 1, 0.125f).OnComplete([&] {
        CompleteTweens(b);
        KillTweens(c);
    });
    Ramp(b, 5, 1).OnComplete([&] { ++bDone; });
    Ramp(c, 5, 1).OnComplete([&] { ++cDone; });
    Frames(10, 0.125f);
    EXPECT_EQ(b->value, 5);
    EXPECT_EQ(bDone, 1);
    EXPECT_EQ(c->value, 0) << "killed earlier in the pass that would have moved it";
    EXPECT_EQ(cDone, 0);
    EXPECT_EQ(ActiveTweenCount(), 0);
}

TEST_F(TweenManagerTest, CompletingATargetLeavesTweensMadeByItsCompletionsRunning) {
    Value* v = Make();
    // The return value of 1 and the still running tween show that completing by target does not
    // chase the successor to 3.
    Ramp(v, 1, 1).OnComplete([v] { Ramp(v, 3, 1); });
    EXPECT_EQ(CompleteTweens(v), 1);
    EXPECT_EQ(v->value, 1);
    EXPECT_TRUE(IsTweening(v));
}

TEST_F(TweenManagerTest, SlotsAreReusedOnceTheirTweensEnd) {
    Value* v = Make();
    TweenManager& manager = TweenManager::Current();
    for (int round = 0; round < 3; ++round) {
        std::vector<Tween> made;
        // The 300 tweens share one target and run side by side; a new one does not replace the
        // others.
        for (int i = 0; i < 300; ++i) made.push_back(Ramp(v, 1, 0.125f));
        EXPECT_EQ(manager.liveCount(), 300);
        Frame(0.125f);
        EXPECT_EQ(manager.liveCount(), 0);
        for (const Tween& t : made) EXPECT_FALSE(t.IsActive());
    }
}

}  // namespace
}  // namespace engine
