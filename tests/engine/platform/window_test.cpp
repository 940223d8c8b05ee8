/*
 * Checks that the window turns repeated platform reports into events for real changes, and that
 * its state belongs to the current engine.
 */
#include "engine/platform/window.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

class WindowTest : public EngineFixture {
protected:
    // The base fixture is constructed first, so the window subscribed to is the one the test body
    // will use.
    WindowTest() {
        Window& w = Window::Current();
        w.OnFocusLost.Subscribe([this] { journal += "lost "; });
        w.OnFocusGained.Subscribe([this] { journal += "gained "; });
        w.OnResized.Subscribe(
            [this](int x, int y) { journal += std::to_string(x) + "x" + std::to_string(y) + " "; });
    }
    std::string journal;
};

// Four reports yield two events, since two of them repeat the state already held.
TEST_F(WindowTest, FocusEventsOnlyOnRealChanges) {
    EXPECT_TRUE(Window::Current().hasFocus()) << "a run starts focused";
    Window::Current().ReportFocus(true);
    Window::Current().ReportFocus(false);
    Window::Current().ReportFocus(false);
    EXPECT_FALSE(Window::Current().hasFocus());
    Window::Current().ReportFocus(true);
    EXPECT_EQ(journal, "lost gained ");
}

TEST_F(WindowTest, ResizeReportedOncePerNewSize) {
    Window::Current().ReportDrawableSize(540, 960);
    Window::Current().ReportDrawableSize(540, 960);
    Window::Current().ReportDrawableSize(1080, 1920);
    EXPECT_EQ(journal, "540x960 1080x1920 ");
}

TEST_F(WindowTest, EachEngineHasItsOwnWindowState) {
    Window::Current().ReportFocus(false);
    {
        // While this engine lives, its own window is current and starts focused. Once it ends, the
        // outer window is current again, with its focus still lost.
        Engine other;
        EXPECT_TRUE(Window::Current().hasFocus());
    }
    EXPECT_FALSE(Window::Current().hasFocus());
}

}  // namespace
}  // namespace engine
