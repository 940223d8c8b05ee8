/*
 * Drives a BotHand against a real button and checks both ends of the path: the pointer state in
 * the input system and the button's click count. After Press the tests run a frame before looking
 * at the input, Update lets go once the press has lasted long enough, and the click is counted by
 * the frame after that. The order of hand calls and frames is therefore part of each test.
 */
#include "game/autoplay/bot_hand.h"

#include "engine/input/input_system.h"
#include "engine/ui/event_system.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

class BotHandTest : public UiFixture {
protected:
    BotHandTest() {
        engine::ui::EventSystem::Current();
        canvas = MakeCanvas();
        // Spans 100 to 300 across and 100 to 180 down, so (200, 140) is its middle and (50, 50)
        // misses it.
        button = MakeButton("Buy", *canvas, {100, 100, 200, 80}, &clicks);
    }
    double Now() { return engine.time().unscaledTime; }
    engine::ui::Canvas* canvas;
    engine::ui::Button* button;
    int clicks = 0;
};

TEST_F(BotHandTest, ATapGoesThroughTheInputQueueAndTheEventSystemToTheButton) {
    autoplay::BotHand hand;
    ASSERT_TRUE(hand.Press({200, 140}, Now()));
    EXPECT_FALSE(hand.Press({10, 10}, Now())) << "one finger";
    Frame();
    const engine::InputSystem& input = engine::InputSystem::Current();
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_EQ(input.pointerPosition(), glm::vec2(200, 140));
    EXPECT_EQ(clicks, 0) << "still held";
    hand.Update(Now());  // less than a press has passed
    Frame();
    EXPECT_TRUE(input.GetMouseButton(0));
    Frames(3);
    hand.Update(Now());
    EXPECT_FALSE(hand.pressing());
    Frame();
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(BotHandTest, ATapBesideTheButtonClicksNothing) {
    autoplay::BotHand hand;
    hand.Press({50, 50}, Now());
    Frames(4);
    hand.Update(Now());
    Frame();
    EXPECT_EQ(clicks, 0);
}

TEST_F(BotHandTest, ReleaseLetsGoAtOnce) {
    autoplay::BotHand hand;
    hand.Press({200, 140}, Now());
    Frame();
    hand.Release();
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(hand.Press({200, 140}, Now()));
}

}  // namespace
