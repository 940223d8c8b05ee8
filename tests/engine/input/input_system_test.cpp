/*
 * Checks how pointer and key events become the state that game code polls. The Push calls only
 * queue events. The input phase of the next frame takes them in order, updating the state for each
 * one before raising it to the listeners. The down and up flags hold for that one frame, while the
 * held state lasts until the release. Events pushed by a listener wait for the following frame.
 */
#include "engine/input/input_system.h"

#include <stdexcept>
#include <vector>

#include "engine/input/input.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

using InputSystemTest = EngineFixture;

TEST_F(InputSystemTest, PressAndReleaseAreSeenInTheFrameAfterTheyArrive) {
    Input::PushPointerDown({10, 20});
    EXPECT_FALSE(Input::GetMouseButtonDown(0));  // queued, not yet consumed
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(10, 20));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));  // still held
    Input::PushPointerUp({30, 40});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // The release carries a position of its own, which moves the pointer without a separate move
    // event.
    EXPECT_EQ(Input::mousePosition(), glm::vec2(30, 40));
}

TEST_F(InputSystemTest, TapWithinOneFrameIsBothDownAndUp) {
    Input::PushTap({5, 5});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Down and up both show for the frame, but the held state is what remains after the last
    // event, so it is already false. Code that polls the held state alone would miss such a tap.
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputSystemTest, ButtonsAreKeptApartAndStrayReleasesDropped) {
    Input::PushPointerDown({0, 0}, 1);
    Input::PushPointerUp({0, 0}, 0);    // never pressed
    Input::PushPointerDown({0, 0}, 7);  // no such button
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    // Asking for a button that does not exist gives false, just as pressing it was ignored.
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputSystemTest, EscapePressIsSeenForOneFrame) {
    Input::PushKeyDown(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::PushKeyDown(KeyCode::Escape);  // the key repeating is no new press
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    Input::PushKeyUp(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    // Press and release in one call, so after the frame the key counts as gone down yet no longer
    // held.
    Input::PushKey(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputSystemTest, EventsAreRaisedInOrderAndThoseQueuedMeanwhileWait) {
    auto& input = InputSystem::Current();
    std::vector<PointerEventType> seen;
    bool queued = false;
    input.pointerEvents.Subscribe([&](const PointerEvent& e) {
        seen.push_back(e.type);
        // State is already updated when the event is raised.
        if (e.type == PointerEventType::Down) {
            // The release is already waiting in the same queue, so this also shows that events are
            // applied one at a time and not all before the first notice.
            EXPECT_TRUE(input.GetMouseButton(0));
        }
        // Queues one extra move only. Without the flag each notice would push another event and
        // the queue would never run dry.
        if (!queued) {
            queued = true;
            input.PushPointerMove({1, 1});
        }
    });
    Input::PushPointerDown({0, 0});
    Input::PushPointerMove({3, 3});
    Input::PushPointerUp({3, 3});
    Frame();
    EXPECT_EQ(seen, (std::vector<PointerEventType>{PointerEventType::Down, PointerEventType::Move,
                                                   PointerEventType::Up}));
    Frame();
    // Three events from the first frame plus the move queued by the listener, which also sets the
    // final position.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(1, 1));
}

TEST_F(InputSystemTest, StateIsReadyForOtherInputHooksAndUpdates) {
    bool seenInHook = false;
    // This hook shares the Input phase with the input system's own work, which must come first for
    // the press to be visible here.
    engine.AddHook(FramePhase::Input, [&](float) { seenInHook = Input::GetMouseButtonDown(0); });
    Input::PushPointerDown({0, 0});
    Frame();
    EXPECT_TRUE(seenInHook);
}

TEST_F(InputSystemTest, FailingListenerIsLoggedAndTheQueueGoesOn) {
    int after = 0;
    InputSystem::Current().pointerEvents.Subscribe([](const PointerEvent& e) {
        if (e.type == PointerEventType::Down) throw std::runtime_error("bad listener");
    });
    InputSystem::Current().pointerEvents.Subscribe([&](const PointerEvent&) { ++after; });
    LogCapture capture;
    // A tap is a down and an up. The down makes the first listener throw, which ends the notice
    // for that event only; the up reaches both listeners.
    Input::PushTap({0, 0});
    Frame();
    EXPECT_EQ(capture.CountContaining("bad listener"), 1);
    EXPECT_EQ(after, 1);  // the up still arrived; the down's later listener was skipped
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

}  // namespace
