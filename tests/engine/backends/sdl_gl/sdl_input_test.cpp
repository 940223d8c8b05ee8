/*
 * Checks how SDL events are turned into engine input. Static helpers make bare SDL events, Send
 * hands them to the pump with a fixed window-to-pixel mapping, and a subscriber writes every
 * pointer event into one string, so a single comparison covers order, position and button. Pointer
 * and key results are read after Frame has run, while window events and the pump's own finger
 * state are read right after sending. The pump lives as long as the test, so what it remembers
 * about a finger carries over from one event to the next.
 */
#include "engine/backends/sdl_gl/sdl_input.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/input_system.h"
#include "engine/platform/window.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

class SdlInputTest : public EngineFixture {
protected:
    SdlInputTest() {
        // Each event is added as type(x,y,button) and a space. Coordinates are cut to whole
        // numbers, so the tests use points that map to whole pixels.
        engine.Service<InputSystem>().pointerEvents.Subscribe([this](const PointerEvent& e) {
            seen += e.type == PointerEventType::Down ? "down"
                    : e.type == PointerEventType::Up ? "up"
                                                     : "move";
            seen += "(" + std::to_string(static_cast<int>(e.position.x)) + "," +
                    std::to_string(static_cast<int>(e.position.y)) + "," +
                    std::to_string(e.button) + ") ";
        });
    }
    void Send(const SDL_Event& e) { pump.Handle(e, mapping); }
    // The `which` field tells a real mouse from one that SDL imitates for a touch, which carries
    // SDL_TOUCH_MOUSEID.
    static SDL_Event Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        return e;
    }
    // SDL gives finger positions as fractions of the window, 0 to 1 from the top left, not in
    // points as for the mouse.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event WindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    // A high-density window: 540 × 960 points drawn on 1080 × 1920 pixels.
    PointerMapping mapping{{540, 960}, {1080, 1920}};
    SdlInputPump pump{engine};
    std::string seen;
};

TEST_F(SdlInputTest, WindowPointsBecomeScreenPixelsFromTheBottom) {
    EXPECT_EQ(mapping.FromWindow(0.f, 0.f), glm::vec2(0.f, 1920.f)) << "top-left";
    EXPECT_EQ(mapping.FromWindow(540.f, 960.f), glm::vec2(1080.f, 0.f)) << "bottom-right";
    // x is 0.25 × 1080 = 270; y is flipped to (1 - 0.75) × 1920 = 480.
    EXPECT_EQ(mapping.FromNormalized(0.25f, 0.75f), glm::vec2(270.f, 480.f));
    const PointerMapping plain{{540, 960}, {540, 960}};
    // With equal sizes only the flip remains: 960 - 240 = 720.
    EXPECT_EQ(plain.FromWindow(270.f, 240.f), glm::vec2(270.f, 720.f));
}

TEST_F(SdlInputTest, MouseButtonsReachTheInputAsPointerEvents) {
    Send(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200));
    Send(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 200));
    Send(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20));
    Send(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 10, 20));  // no such pointer button
    Frame();
    // (100, 200) doubles to (200, 400) and flips to 1920 - 400 = 1520. The right button comes out
    // as pointer button 1, and the extra button leaves no entry.
    EXPECT_EQ(seen, "down(200,1520,0) up(200,1520,0) down(20,1880,1) ");
    const InputSystem& input = engine.Service<InputSystem>();
    // Press and release arrived before the same frame, and both must still be reported.
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_TRUE(input.GetMouseButton(1));
    EXPECT_EQ(input.pointerPosition(), glm::vec2(20.f, 1880.f));
}

TEST_F(SdlInputTest, TheFirstFingerIsThePointerAndMouseCopiesOfTouchesAreIgnored) {
    Send(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    // This copy maps to (540, 960), the very spot of the finger, so if it were let through the
    // string would show a second press there.
    Send(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 270, 480, SDL_TOUCH_MOUSEID));
    Send(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));  // a second finger
    Send(Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f));
    Send(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.25f));
    Send(Finger(SDL_FINGERUP, 8, 0.2f, 0.2f));
    Send(Finger(SDL_FINGERUP, 7, 0.5f, 0.25f));
    // The lead ends when finger 7 lifts; the earlier lift of finger 8 must not end it.
    EXPECT_FALSE(pump.followingFinger());
    Send(Finger(SDL_FINGERDOWN, 8, 0.f, 1.f));  // now another finger may lead
    Frame();
    // Only finger 7 appears until it is lifted: its move to 0.25 from the top gives 0.75 × 1920 =
    // 1440. Finger 8 then presses at the bottom left, which is (0, 0).
    EXPECT_EQ(seen, "down(540,960,0) move(540,1440,0) up(540,1440,0) down(0,0,0) ");
}

TEST_F(SdlInputTest, EscapeAndBackPressOnceAndFocusReachesTheWindow) {
    Send(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    Send(Key(SDL_KEYDOWN, SDLK_ESCAPE, 1));  // held: key repeat
    Send(Key(SDL_KEYDOWN, SDLK_SPACE));
    Frame();
    const InputSystem& input = engine.Service<InputSystem>();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
    Send(Key(SDL_KEYUP, SDLK_ESCAPE));
    // Released and pressed again before one frame through two different SDL keys, so the same key
    // code reports both up and down.
    Send(Key(SDL_KEYDOWN, SDLK_AC_BACK));
    Frame();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Escape));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape)) << "the phone's back key is Escape too";

    int lost = 0;
    Window::Current().OnFocusLost.Subscribe([&] { ++lost; });
    // Focus changes are passed on at once, with no frame in between.
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(Window::Current().hasFocus());
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(Window::Current().hasFocus());
}

TEST_F(SdlInputTest, ClosingTheWindowAsksTheEngineToQuit) {
    EXPECT_FALSE(engine.quitRequested());
    Send(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace engine
