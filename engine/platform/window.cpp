/*
 * Turns window reports into events, dropping repeats.
 */
#include "engine/platform/window.h"

namespace engine {

Window& Window::Current() {
    return Engine::Current().Service<Window>();
}

void Window::ReportFocus(bool focused) {
    if (focused == focused_) return;
    // Stored before raising, so a handler that asks hasFocus() already sees the new value.
    focused_ = focused;
    if (focused)
        OnFocusGained.Raise();
    else
        OnFocusLost.Raise();
}

void Window::ReportDrawableSize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    OnResized.Raise(width, height);
}

}  // namespace engine
