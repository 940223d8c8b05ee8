/*
 * Feeds parsed script lines through SDL's event queue and checks what the input system, the window
 * and the engine make of them. Play does the whole trip: parse, push each action, drain the queue
 * into the pump, then run one frame. The tests look at the state right after that frame.
 */
#include "app/script_events.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/backends/sdl_gl/sdl_input.h"
#include "engine/input/input_system.h"
#include "engine/platform/window.h"
#include "tests/support/engine_fixture.h"

namespace app {
namespace {

// Script actions go onto SDL's queue and come back through the window's own input pump.
class ScriptEventsTest : public EngineFixture {
protected:
    ScriptEventsTest() {
        // Remembered so that the destructor gives back the subsystem only when it was really
        // started. The flush then drops events already waiting, which would otherwise be handled
        // with the first script line.
        started = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    ~ScriptEventsTest() override {
        if (started) SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    void Play(const char* line) {
        auto script = InputScript::Parse(line, "s");
        ASSERT_TRUE(script) << script.Error();
        for (const ScriptAction& a : script->actions())
            ASSERT_TRUE(PushScriptEvents(a, 7, 540, 960));
        // Events are given in a 540 by 960 window and mapped to 1080 by 1920 pixels, so positions
        // double.
        engine::PointerMapping mapping{{540, 960}, {1080, 1920}};
        for (SDL_Event e; SDL_PollEvent(&e);) pump.Handle(e, mapping);
        Frame();
    }
    bool started = false;
    engine::SdlInputPump pump{engine};
};

TEST_F(ScriptEventsTest, ClickArrivesAsAPressAndReleaseAtThatPlace) {
    ASSERT_TRUE(started) << SDL_GetError();
    std::string seen;
    engine.Service<engine::InputSystem>().pointerEvents.Subscribe(
        [&](const engine::PointerEvent& e) {
            seen += std::to_string(static_cast<int>(e.type)) + " ";
        });
    Play("0 click 25% 75%");
    const auto& input = engine.Service<engine::InputSystem>();
    // Press and release were both handled before the one frame ran, so both are reported for it.
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    // A quarter across and three quarters down, in pixels from the bottom.
    EXPECT_EQ(input.pointerPosition(), glm::vec2(270.f, 480.f));
    EXPECT_EQ(seen, "2 0 1 ") << "move, down, up";
}

TEST_F(ScriptEventsTest, KeysFocusAndQuitTakeTheSamePathAsReadEvents) {
    ASSERT_TRUE(started) << SDL_GetError();
    Play("0 key escape");
    EXPECT_TRUE(engine.Service<engine::InputSystem>().GetKeyDown(engine::KeyCode::Escape));
    Play("0 focus lost");
    EXPECT_FALSE(engine::Window::Current().hasFocus());
    Play("0 focus gained");
    EXPECT_TRUE(engine::Window::Current().hasFocus());
    Play("0 quit");
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(ScriptEventsTest, ScreenshotsAreNotEvents) {
    auto script = InputScript::Parse("0 screenshot a.png", "s");
    ASSERT_TRUE(script);
    EXPECT_FALSE(PushScriptEvents(script->actions()[0], 7, 540, 960));
}

}  // namespace
}  // namespace app
