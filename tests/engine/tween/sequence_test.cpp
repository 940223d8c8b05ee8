/*
 * Checks how a sequence lays tweens, pauses and callbacks on one timeline and plays them as frames
 * pass. Each test builds a sequence with chained calls, advances time with Frame or Frames, then
 * reads channel values and the order of entries in a shared log. Steps are mostly 0.125 s, which
 * floating point holds exactly, so item boundaries fall right on a frame.
 */
#include "engine/tween/sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/tween/transform_tweens.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

struct Channel : Component {
    float value = -1;  // -1 until a tween first writes it
};

class SequenceTest : public EngineFixture {
protected:
    Channel* Make(const char* name) { return GameObject::Create(name)->AddComponent<Channel>(); }
    // Linear from 0 to 1, so the channel's value is the fraction of the duration played. A value
    // of 0 means the tween has begun, and -1 that it has not. The channel is also the target,
    // which lets KillTweens find the tween.
    Tween Ramp(Channel* c, float duration) {
        return Tween::To([] { return 0.f; }, [c](float v) { c->value = v; }, 1, duration)
            .SetTarget(c)
            .SetEase(Ease::Linear);
    }
    std::vector<std::string> log;
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalPlaceItemsOnTheTimeline) {
    Channel* a = Make("a");
    Channel* b = Make("b");
    Channel* c = Make("c");
    Channel* d = Make("d");
    // Append starts at the current end and moves it. Join starts together with the item last
    // appended, and Insert uses an absolute time. Neither of these two reaches past the end here,
    // so the total is 1 + 0.5 + 0.5 = 2.
    Sequence s = Sequence::Create()
                     .Append(Ramp(a, 1.0f))                                        // 0 .. 1
                     .Join(Ramp(b, 0.5f).OnComplete([&] { log.push_back("b"); }))  // 0 .. 0.5
                     .Append(Ramp(c, 0.5f))                                        // 1 .. 1.5
                     .Insert(0.25f, Ramp(d, 0.25f))                                // 0.25 .. 0.5
                     .AppendInterval(0.5f)                                         // 1.5 .. 2
                     .AppendCallback([&] { log.push_back("end callback"); })
                     .OnComplete([&] { log.push_back("sequence"); });
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);

    Frame(0.125f);
    EXPECT_FLOAT_EQ(a->value, 0.125f);
    EXPECT_EQ(d->value, -1) << "not reached yet";
    Frames(3, 0.125f);  // 0.5
    EXPECT_FLOAT_EQ(a->value, 0.5f);
    EXPECT_EQ(b->value, 1);
    EXPECT_EQ(d->value, 1);
    EXPECT_EQ(c->value, -1);
    EXPECT_EQ(log, std::vector<std::string>{"b"});
    Frames(6, 0.125f);  // 1.25
    EXPECT_EQ(a->value, 1);
    // c runs from 1 to 1.5, so at 1.25 it is halfway.
    EXPECT_FLOAT_EQ(c->value, 0.5f);
    Frames(5, 0.125f);  // 1.875
    EXPECT_EQ(c->value, 1);
    EXPECT_EQ(log.size(), 1u);
    Frame(0.125f);  // 2.0
    // Callback and end of the sequence both fall on 2.0; the item's callback comes before the
    // sequence's own.
    EXPECT_EQ(log, (std::vector<std::string>{"b", "end callback", "sequence"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, AFrameThatJumpsOverItemsPlaysThemInOrderOnce) {
    Channel* a = Make("a");
    Sequence::Create()
        .Append(Ramp(a, 0.1f).OnComplete([&] { log.push_back("a"); }))
        .InsertCallback(0.05f, [&] { log.push_back("inside a"); })
        .AppendCallback([&] { log.push_back("after a"); })
        .AppendInterval(1.0f)
        .OnComplete([&] { log.push_back("done"); });
    // One frame crosses 0.05, where the inserted callback sits, and 0.1, where a ends and the next
    // callback waits. They must fire in timeline order, though the callback at 0.05 was added
    // after a.
    Frame(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"inside a", "a", "after a"}));
    EXPECT_EQ(a->value, 1);
    // The sequence lasts 1.1 s and the frames now add up to 1.5, so it ends and the earlier
    // callbacks must not fire again.
    Frames(4, 0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"inside a", "a", "after a", "done"}));
}

TEST_F(SequenceTest, KillByTheTargetOfOneTweenStopsTheWholeSequence) {
    Channel* a = Make("a");
    Channel* b = Make("b");
    Sequence::Create()
        .Append(Ramp(a, 0.5f))
        .Append(Ramp(b, 0.5f).OnComplete([&] { log.push_back("b"); }))
        .OnComplete([&] { log.push_back("sequence"); });
    Frames(2, 0.125f);
    // At 0.25 s b has not begun, yet its target already reaches the sequence. The result is 1, and
    // a stays at the half it had reached.
    EXPECT_EQ(KillTweens(b), 1);
    Frames(10, 0.125f);
    EXPECT_TRUE(log.empty());
    EXPECT_FLOAT_EQ(a->value, 0.5f);
    EXPECT_EQ(b->value, -1);
    EXPECT_EQ(ActiveTweenCount(), 0);
}

TEST_F(SequenceTest, CompletePlaysOutEverythingLeftOnce) {
    Channel* a = Make("a");
    Channel* b = Make("b");
    Sequence s = Sequence::Create()
                     .Append(Ramp(a, 0.5f).OnComplete([&] { log.push_back("a"); }))
                     .AppendCallback([&] { log.push_back("between"); })
                     .Append(Ramp(b, 0.5f).OnComplete([&] { log.push_back("b"); }))
                     .OnComplete([&] { log.push_back("sequence"); });
    Frames(2, 0.125f);
    // Called at 0.25 s, inside a. The rest is played in timeline order with its callbacks, not
    // just cut off at the end values.
    s.Complete();
    EXPECT_EQ(a->value, 1);
    EXPECT_EQ(b->value, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "between", "b", "sequence"}));
    // These frames run past the sequence's natural end at 1.0 s, to show that nothing plays a
    // second time.
    Frames(6, 0.125f);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(SequenceTest, KillFromAnInnerCallbackEndsItWithoutCompletion) {
    Channel* a = Make("a");
    Channel* b = Make("b");
    Sequence::Create()
        .Append(Ramp(a, 0.25f).OnComplete([&] { KillTweens(a); }))
        .Append(Ramp(b, 0.25f))
        .OnComplete([&] { log.push_back("sequence"); });
    Frames(6, 0.125f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(b->value, 0) << "b began in the step that ended a, and went no further";
}

TEST_F(SequenceTest, DelayOfTheSequenceAndOfAnItem) {
    Channel* a = Make("a");
    Sequence s = Sequence::Create().Append(Ramp(a, 0.25f).SetDelay(0.25f)).SetDelay(0.5f);
    // 0.25 of delay plus 0.25 of tween. The sequence's own delay of 0.5 is not counted, so a runs
    // from 0.75 to 1.0 after creation.
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f) << "the item's delay counts in its place";
    Frames(5, 0.125f);  // 0.625: inside the item's own delay
    EXPECT_EQ(a->value, -1);
    Frame(0.125f);
    // At 0.75 both delays are over, and the first write is the start value 0.
    EXPECT_EQ(a->value, 0);
    Frame(0.125f);
    EXPECT_FLOAT_EQ(a->value, 0.5f);
    Frame(0.125f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RefusesTweensThatCannotJoinIt) {
    LogCapture capture;
    Channel* a = Make("a");
    Tween running = Ramp(a, 1.0f);
    // This frame starts the tween on its own, and a started tween can no longer be given to a
    // sequence.
    Frame(0.125f);
    Sequence other = Sequence::Create();
    // A refused item is logged and left out, and the chain goes on: both are refused and the
    // duration stays 0.
    Sequence s = Sequence::Create().Append(running).Append(other);
    EXPECT_EQ(capture.CountContaining("the tween has already started"), 1);
    EXPECT_EQ(capture.CountContaining("a sequence cannot hold another sequence"), 1);
    EXPECT_FLOAT_EQ(s.Duration(), 0.0f);
    Frame(0.125f);  // started: no more items
    // Items can be added only until the first frame plays the sequence; after that a call is
    // logged and ignored.
    s.AppendInterval(1.0f);
    EXPECT_EQ(capture.CountContaining("nothing was added"), 1);
}

TEST_F(SequenceTest, MovesAndFadeOfAPoppingLabel) {
    // Up, then back down while fading out: the shape of a floating damage number.
    GameObject* label = GameObject::Create("label");
    Transform& t = label->transform();
    Channel* alpha = label->AddComponent<Channel>();
    alpha->value = 1;
    bool pooled = false;
    Sequence::Create()
        .Append(DoMove(t, {0, 0.2f, 0}, 0.5f).SetEase(Ease::OutQuad))
        .Append(DoMove(t, {0, 0, 0}, 0.5f).SetEase(Ease::InQuad))
        .Join(Tween::To([alpha] { return alpha->value; }, [alpha](float v) { alpha->value = v; }, 0,
                        0.5f)
                  .SetTarget(alpha))
        .OnComplete([&] { pooled = true; });
    Frames(4, 0.125f);
    EXPECT_NEAR(t.position().y, 0.2f, 1e-6f);
    EXPECT_EQ(alpha->value, 1);
    Frames(4, 0.125f);
    EXPECT_EQ(t.position(), glm::vec3(0));
    EXPECT_EQ(alpha->value, 0);
    EXPECT_TRUE(pooled);
}

}  // namespace
}  // namespace engine
