#include "engine/vcam/impulse_manager.h"

#include "engine/core/time.h"
#include "tests/engine/vcam/vcam_test_support.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

using ImpulseManagerTest = EngineFixture;

const ImpulseDefinition kShape{1.0f, 2.0f, 0.0f, 0.5f, 0.5f};  // one second

TEST_F(ImpulseManagerTest, ImpulsesAddUpAndAreDroppedWhenTheyEnd) {
    ImpulseManager& impulses = engine.Service<ImpulseManager>();
    impulses.Add(kShape, {1, 0, 0}, false);
    Frames(4, 0.0625f);  // 0.25 s: the peak of a 2 Hz wave
    impulses.Add(kShape, {0, 2, 0}, false);
    Frames(2, 0.0625f);
    // First at 0.375 s, second at 0.125 s: sin(1.5π) = -1 and sin(0.5π) = 1.
    vcam_test::ExpectNear(impulses.Displacement(), {-1, 2, 0}, 1e-5f);
    EXPECT_EQ(impulses.activeCount(), 2u);

    Frames(10, 0.0625f);  // the first has run exactly its second
    impulses.Displacement();
    EXPECT_EQ(impulses.activeCount(), 1u);
    Frames(4, 0.0625f);
    EXPECT_EQ(impulses.Displacement(), glm::vec3(0.0f));
    EXPECT_EQ(impulses.activeCount(), 0u);
}

TEST_F(ImpulseManagerTest, EachImpulseKeepsItsOwnClock) {
    ImpulseManager& impulses = engine.Service<ImpulseManager>();
    Time::SetTimeScale(0.0f);
    impulses.Add(kShape, {1, 0, 0}, false);
    impulses.Add(kShape, {0, 1, 0}, true);
    Frames(2, 0.0625f);
    // Game time stands still, so only the unscaled impulse has moved.
    vcam_test::ExpectNear(impulses.Displacement(), {0, 1, 0}, 1e-5f);
    Frames(16, 0.0625f);
    impulses.Displacement();
    EXPECT_EQ(impulses.activeCount(), 1u);
}

TEST_F(ImpulseManagerTest, AddingDropsEndedImpulsesEvenWhenNobodyReads) {
    ImpulseManager& impulses = engine.Service<ImpulseManager>();
    for (int i = 0; i < 50; ++i) {
        impulses.Add(kShape, {1, 0, 0}, false);
        Frames(61);
    }
    EXPECT_EQ(impulses.activeCount(), 1u);
}

}  // namespace
