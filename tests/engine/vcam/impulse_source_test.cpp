/*
 * Checks that a source hands impulses to the shared ImpulseManager with its own shape and the
 * right velocity. The tests read the result back from the manager, as a summed displacement or a
 * count.
 */
#include "engine/vcam/impulse_source.h"

#include "engine/vcam/impulse_manager.h"
#include "tests/engine/vcam/vcam_test_support.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

using ImpulseSourceTest = EngineFixture;

TEST_F(ImpulseSourceTest, GeneratesImpulsesWithItsShapeAndVelocity) {
    auto* source = GameObject::Create("shaker")->AddComponent<ImpulseSource>();
    source->definition = ImpulseDefinition{1.0f, 2.0f, 0.0f, 1.0f, 0.0f};
    source->defaultVelocity = {0, 0, 1};
    ImpulseManager& impulses = engine.Service<ImpulseManager>();

    source->GenerateImpulse({0.5f, 0, 0});
    source->GenerateImpulseWithForce(3.0f);
    source->GenerateImpulse();
    EXPECT_EQ(impulses.activeCount(), 3u);
    Frames(4, 0.03125f);  // a quarter of the 2 Hz wave: full strength
    // The force scales the default velocity, so z is 3 * 1 from the second call plus 1 from the
    // third. The first call alone gives x.
    vcam_test::ExpectNear(impulses.Displacement(), {0.5f, 0, 4}, 1e-5f);
}

TEST_F(ImpulseSourceTest, AnInactiveOrDisabledSourceIsSilent) {
    auto* source = GameObject::Create("shaker")->AddComponent<ImpulseSource>();
    source->SetEnabled(false);
    source->GenerateImpulse({1, 1, 0});
    // Enabled again so that the inactive object alone has to silence the second call.
    source->SetEnabled(true);
    source->gameObject().SetActive(false);
    source->GenerateImpulse({1, 1, 0});
    EXPECT_EQ(engine.Service<ImpulseManager>().activeCount(), 0u);
}

}  // namespace
