#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context, resizable and high-density aware,
// portrait 540 × 960 unless told otherwise. Swaps wait for the display when it can (vsync);
// whether they do is reported so the frame loop can cap the rate itself when not.
#include <SDL.h>

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/backends/sdl_gl/sdl_input.h"
#include "engine/io/result.h"

namespace engine {

struct WindowSettings {
    int width = 540;  // window points
    int height = 960;
    bool fullscreen = false;
    bool vsync = true;
    std::string title = "Cleave";
};

class SdlWindow {
public:
    // Errors say why in one line (no display, no GL 3.3, ...).
    static Result<std::unique_ptr<SdlWindow>, std::string> Open(const WindowSettings& settings);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    glm::ivec2 windowSize() const;
    // Pixels to draw; more than windowSize() on high-density screens.
    glm::ivec2 drawableSize() const;
    PointerMapping pointerMapping() const { return {windowSize(), drawableSize()}; }

    void Present();
    // Whether Present() waits for the display.
    bool vsync() const { return vsync_; }
    // The display's refresh rate in hertz, 0 when unknown.
    int refreshRate() const;
    // The display's diagonal dots per inch, 0 when unknown.
    float dpi() const;

    const std::string& videoDriver() const { return driver_; }
    const std::string& glDescription() const { return gl_; }
    SDL_Window* handle() const { return window_; }

private:
    SdlWindow() = default;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool vsync_ = false;
    bool videoStarted_ = false;
    std::string driver_;
    std::string gl_;
};

}  // namespace engine
