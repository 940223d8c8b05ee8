/*
 * Checks the two pieces of data an animation is made of, without a scene or frames. A clip keeps
 * its events sorted by time and inside its own length, whatever order and times they are given in.
 * A rotation track is sampled at a time and blends between the keys around it.
 */
#include "engine/anim/animation_clip.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/math/quaternion.h"

namespace engine {
namespace {

TEST(AnimationClip, KeepsEventsInTimeOrderAndMovesStrayOnesToTheEnds) {
    Log::SetEcho(false);
    LogCapture capture;
    AnimationClip clip("Open", 2.0f);
    clip.AddEvent(1.5f, "ChestComplete").AddEvent(0.5f, "ChestExplode").AddEvent(3.0f, "Late");
    clip.AddEvent(-1.0f, "Early").AddEvent(0.5f, "AlsoAtHalf");
    ASSERT_EQ(clip.events().size(), 5u);
    // Late is pulled back from 3 to the clip's length of 2, and Early is raised from -1 to 0. The
    // two events at 0.5 keep the order they were added in.
    const char* order[] = {"Early", "ChestExplode", "AlsoAtHalf", "ChestComplete", "Late"};
    const float times[] = {0.0f, 0.5f, 0.5f, 1.5f, 2.0f};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(clip.events()[i].functionName, order[i]);
        EXPECT_EQ(clip.events()[i].time, times[i]);
    }
    EXPECT_EQ(capture.CountContaining("AnimationClip 'Open': event 'Late' at 3 s lies outside"), 1);
    EXPECT_EQ(capture.CountContaining("event 'Early'"), 1);
    Log::SetEcho(true);
}

TEST(AnimationClip, NegativeLengthCountsAsZero) {
    EXPECT_EQ(AnimationClip("x", -3.0f).length(), 0.0f);
}

TEST(RotationTrack, InterpolatesBetweenKeysAndHoldsBeyondThem) {
    const glm::quat a = Quaternion::Euler(0, 0, 0);
    const glm::quat b = Quaternion::Euler(90, 0, 0);
    const glm::quat c = Quaternion::Euler(90, 90, 0);
    const RotationTrack track("Arm", {{1.0f, b}, {0.5f, a}, {2.0f, c}});  // out of order
    EXPECT_NEAR(Quaternion::Angle(track.Sample(0.0f), a), 0.0f, 1e-3f);
    // 0.75 lies halfway between the keys at 0.5 and 1.0, so half of the 90 degrees.
    EXPECT_NEAR(Quaternion::Angle(track.Sample(0.75f), Quaternion::Euler(45, 0, 0)), 0.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(track.Sample(1.0f), b), 0.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(track.Sample(9.0f), c), 0.0f, 1e-3f);
    // Without keys the sample is the identity rotation; glm's constructor takes w first.
    EXPECT_EQ(RotationTrack("none", {}).Sample(1.0f), glm::quat(1, 0, 0, 0));
}

}  // namespace
}  // namespace engine
