#pragma once
// What the game may know of its window without seeing the backend: whether it has the input
// focus, and word when that changes (the game pauses while the player is elsewhere) or when
// the drawable area is resized. The window backend reports; headless runs keep the focus.
#include "engine/core/engine.h"
#include "engine/core/event.h"

namespace engine {

class Window {
public:
    explicit Window(Engine&) {}
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    static Window& Current();

    bool hasFocus() const { return focused_; }
    // Raises OnFocusLost or OnFocusGained when the focus really changes; repeats are ignored.
    void ReportFocus(bool focused);
    // Raises OnResized when the size (pixels) differs from the last one reported.
    void ReportDrawableSize(int width, int height);

    Event<> OnFocusLost;
    Event<> OnFocusGained;
    Event<int, int> OnResized;

private:
    bool focused_ = true;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
