/*
 * Turns one scripted action into SDL events on the queue, addressed to the given window, so that
 * they arrive as a person's input would. Coordinates are resolved against the window's size first,
 * then the action's kind picks which events to push. The result is true only if all of them were
 * queued.
 */
#include "app/script_events.h"

namespace app {
namespace {

using Kind = ScriptAction::Kind;

// SDL_PushEvent copies the event, so a local one will do. It returns 1 when queued, 0 when
// filtered out and a negative number on error.
bool Push(SDL_Event e) {
    return SDL_PushEvent(&e) == 1;
}

bool PushButton(Uint32 type, Uint32 window, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = window;
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    return Push(e);
}

bool PushMotion(Uint32 window, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = window;
    e.motion.x = x;
    e.motion.y = y;
    return Push(e);
}

bool PushKey(Uint32 type, Uint32 window, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = window;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    // Derived from the key so that code reading either the symbol or the scancode sees the same
    // key.
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    return Push(e);
}

bool PushWindowEvent(Uint32 window, Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = window;
    e.window.event = what;
    return Push(e);
}

}  // namespace

bool PushScriptEvents(const ScriptAction& action, Uint32 window, int windowWidth,
                      int windowHeight) {
    // The cast drops the fraction: 50% of a width of 541 is 270.5 and becomes 270.
    const int x = static_cast<int>(action.x.Resolve(windowWidth));
    const int y = static_cast<int>(action.y.Resolve(windowHeight));
    switch (action.kind) {
        case Kind::Click:
            // The pointer moves there first, then presses and releases. The chain stops at the
            // first push that fails, and events already queued stay queued.
            return PushMotion(window, x, y) && PushButton(SDL_MOUSEBUTTONDOWN, window, x, y) &&
                   PushButton(SDL_MOUSEBUTTONUP, window, x, y);
        case Kind::Down:
            return PushButton(SDL_MOUSEBUTTONDOWN, window, x, y);
        case Kind::Up:
            return PushButton(SDL_MOUSEBUTTONUP, window, x, y);
        case Kind::Move:
            return PushMotion(window, x, y);
        case Kind::Key:
            // The key can be fixed here because InputScript::Parse accepts no name but escape.
            return PushKey(SDL_KEYDOWN, window, SDLK_ESCAPE) &&
                   PushKey(SDL_KEYUP, window, SDLK_ESCAPE);
        case Kind::FocusLost:
            return PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_LOST);
        case Kind::FocusGained:
            return PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_GAINED);
        case Kind::Quit: {
            SDL_Event e{};
            e.type = SDL_QUIT;
            return Push(e);
        }
        // These two queue nothing, so false here does not mean that a push failed.
        case Kind::Screenshot:
        case Kind::Resize:
            return false;
    }
    return false;
}

}  // namespace app
