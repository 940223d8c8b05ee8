/*
 * Opens an SDL window with an OpenGL context and answers questions about its size and display.
 * Open() works in a fixed order: hints, video subsystem, GL attributes, window, context, then swap
 * interval and driver strings, which need the context to be current. A step that fails and cannot
 * be done without ends it with a message. The queries and Present() use the window that a
 * successful Open() leaves behind.
 */
#include "engine/backends/sdl_gl/sdl_window.h"

#include <epoxy/gl.h>

namespace engine {

// `w` owns each piece as soon as it exists, so an early return runs the destructor, which undoes
// just the steps that were completed.
Result<std::unique_ptr<SdlWindow>, std::string> SdlWindow::Open(const WindowSettings& settings) {
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    // Touches are read as fingers; SDL's copies of them as mouse events would tap twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return std::string("no display to open a window on (") + SDL_GetError() +
               "); run with --headless, or set SDL_VIDEODRIVER=offscreen";
    // Set after the init succeeded, so that the destructor's SDL_QuitSubSystem() pairs with a real
    // start.
    w->videoStarted_ = true;
    w->driver_ = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // SDL falls back to drawing nowhere when no display answers; a player would see nothing,
    // so that is only done when asked for.
    const bool invisible = w->driver_ == "offscreen" || w->driver_ == "dummy";
    // With the variable unset, an "offscreen" driver is refused; with it set to "offscreen", the
    // names match and opening goes on.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (invisible && !(asked && w->driver_ == asked))
        return std::string(
            "no display to open a window on; run with --headless, or set "
            "SDL_VIDEODRIVER=offscreen to draw off screen");

    // SDL reads these when it creates the window and the context, so they have to be set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (!w->window_)
        return std::string("cannot open a ") + std::to_string(settings.width) + "x" +
               std::to_string(settings.height) + " window: " + SDL_GetError();
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_)
        return std::string("no OpenGL 3.3 core context on the ") + w->driver_ +
               " video driver: " + SDL_GetError();
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // Adaptive sync fails where the driver lacks it, and then plain vsync is tried. On an
    // invisible driver neither is attempted and `vsync_` stays false, which tells the frame loop
    // that swaps will not pace it.
    if (settings.vsync) {
        // Adaptive first: a late frame shows at once instead of waiting a whole refresh.
        w->vsync_ =
            !invisible && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    // glGetString() can return null, and a std::string must not be built from that, so "?" takes
    // its place.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    w->gl_ = std::string(renderer ? renderer : "?") + ", OpenGL " + (version ? version : "?");
    return w;
}

// Releases in reverse order of creation: the context belongs to the window, and both need the
// video subsystem.
SdlWindow::~SdlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 SdlWindow::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 SdlWindow::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

// The back buffer's contents are undefined after the swap, so pixels must be read before this
// call.
void SdlWindow::Present() {
    SDL_GL_SwapWindow(window_);
}

// Asks about the display the window is on now, so the answer can change when the window is moved.
int SdlWindow::refreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

// SDL accepts null for the horizontal and vertical values, which are not needed here.
float SdlWindow::dpi() const {
    float diagonal = 0.f;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0) return 0.f;
    return diagonal;
}

}  // namespace engine
