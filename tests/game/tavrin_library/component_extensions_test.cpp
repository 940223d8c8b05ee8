/*
 * Checks delayed calls made through Invoke by running frames of a fixed length and counting how
 * often the callback ran. A call is tied to the component passed as its owner, so the tests also
 * switch that owner's object off, destroy it or pass none.
 */
#include "game/tavrin_library/component_extensions.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "tests/support/game_fixture.h"

using TavrinLibrary::Core::ComponentExtensions;

namespace {

class ComponentExtensionsTest : public GameFixture {
protected:
    ComponentExtensionsTest() {
        owner = engine::GameObject::Create("owner")->AddComponent<engine::Component>();
    }
    engine::Component* owner;
    int calls = 0;
};

constexpr float kStep = 0.125f;  // exact in binary

TEST_F(ComponentExtensionsTest, InvokeCallsOnceAfterItsGameTime) {
    ComponentExtensions::Invoke(
        owner, [this] { ++calls; }, 0.5f);
    // Three steps make 0.375 s, short of the delay. The fourth reaches exactly 0.5 s, with no
    // rounding to push the call a frame later.
    Frames(3, kStep);
    EXPECT_EQ(calls, 0);
    Frame(kStep);
    EXPECT_EQ(calls, 1);
    Frames(10, kStep);
    EXPECT_EQ(calls, 1);
}

TEST_F(ComponentExtensionsTest, InvokeWithNoDelayCallsInTheNextFrame) {
    ComponentExtensions::Invoke(
        owner, [this] { ++calls; }, 0.f);
    // Even a zero delay must not run the callback inside Invoke itself.
    EXPECT_EQ(calls, 0);
    Frame(kStep);
    EXPECT_EQ(calls, 1);
}

TEST_F(ComponentExtensionsTest, InvokeCountsGameTimeNotRealTime) {
    engine::Time::SetTimeScale(0.f);
    ComponentExtensions::Invoke(
        owner, [this] { ++calls; }, 0.25f);
    // Eight frames are a full second of real time but no game time, so the whole 0.25 s is still
    // to wait afterwards.
    Frames(8, kStep);
    EXPECT_EQ(calls, 0);
    engine::Time::SetTimeScale(1.f);
    Frames(2, kStep);
    EXPECT_EQ(calls, 1);
}

TEST_F(ComponentExtensionsTest, TheCallDiesWithItsOwner) {
    ComponentExtensions::Invoke(
        owner, [this] { ++calls; }, 0.25f);
    // Switching the object off ends the pending call for good, and switching it on again does not
    // revive it.
    owner->gameObject().SetActive(false);
    owner->gameObject().SetActive(true);
    Frames(4, kStep);
    EXPECT_EQ(calls, 0);

    ComponentExtensions::Invoke(
        owner, [this] { ++calls; }, 0.25f);
    engine::Destroy(&owner->gameObject());
    Frames(4, kStep);
    EXPECT_EQ(calls, 0);
}

TEST_F(ComponentExtensionsTest, NoOwnerDropsTheCallWithAWarning) {
    ComponentExtensions::Invoke(
        nullptr, [this] { ++calls; }, 0.f);
    Frame(kStep);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.CountContaining("Invoke: no component"), 1);
}

}  // namespace
