/*
 * Translates SDL events into calls on the engine's input system, window and quit request. Handle()
 * sorts events by type and turns pointer positions into drawable pixels through the mapping it is
 * given, which should match the window's present size. Finger events go on to Touch(), which
 * remembers the followed finger between calls, so one pump has to see a touch from down to up.
 */
#include "engine/backends/sdl_gl/sdl_input.h"

#include "engine/core/engine.h"
#include "engine/input/input_system.h"
#include "engine/platform/window.h"

namespace engine {
namespace {

// SDL's left, middle, right to the engine's primary, middle, secondary.
int PointerButton(Uint8 sdlButton) {
    // SDL numbers the middle button before the right one, so the values are mapped case by case
    // rather than by subtraction.
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        // Handle() drops the event when it gets a negative number, so extra mouse buttons have no
        // effect.
        default:
            return -1;
    }
}

bool IsEscape(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_AC_BACK;
}

}  // namespace

// Scales first, then flips y. With a 540 × 960 window and a 1080 × 1920 drawable, (100, 200)
// becomes (200, 1920 - 400) = (200, 1520). A window size of zero is replaced by 1 to avoid
// dividing by zero.
glm::vec2 PointerMapping::FromWindow(float x, float y) const {
    const float sx =
        static_cast<float>(drawable.x) / static_cast<float>(window.x > 0 ? window.x : 1);
    const float sy =
        static_cast<float>(drawable.y) / static_cast<float>(window.y > 0 ? window.y : 1);
    return {x * sx, static_cast<float>(drawable.y) - y * sy};
}

// Needs the drawable size alone: on 1080 × 1920, (0.25, 0.25) becomes (270, 1440).
glm::vec2 PointerMapping::FromNormalized(float x, float y) const {
    return {x * static_cast<float>(drawable.x), (1.f - y) * static_cast<float>(drawable.y)};
}

void SdlInputPump::Handle(const SDL_Event& event, const PointerMapping& mapping) {
    InputSystem& input = engine_.Service<InputSystem>();
    switch (event.type) {
        case SDL_QUIT:
            engine_.RequestQuit();
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // the finger speaks for itself
            input.PushPointerMove(mapping.FromWindow(static_cast<float>(event.motion.x),
                                                     static_cast<float>(event.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const int button = PointerButton(event.button.button);
            if (button < 0) break;
            const glm::vec2 at = mapping.FromWindow(static_cast<float>(event.button.x),
                                                    static_cast<float>(event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN)
                input.PushPointerDown(at, button);
            else
                input.PushPointerUp(at, button);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            Touch(event.tfinger, mapping);
            break;
        case SDL_KEYDOWN:
            // A held key sends repeated downs; skipping them gives one press per hold.
            if (IsEscape(event.key.keysym.sym) && !event.key.repeat)
                input.PushKeyDown(KeyCode::Escape);
            break;
        case SDL_KEYUP:
            if (IsEscape(event.key.keysym.sym)) input.PushKeyUp(KeyCode::Escape);
            break;
        // SDL also sends SDL_QUIT when the last window closes, so one close can call RequestQuit()
        // twice.
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                engine_.Service<Window>().ReportFocus(false);
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                engine_.Service<Window>().ReportFocus(true);
            else if (event.window.event == SDL_WINDOWEVENT_CLOSE)
                engine_.RequestQuit();
            break;
        default:
            break;
    }
}

// If finger A is down and B lands, B is ignored. When A lifts, B is still not followed, because
// only a new finger down event sets `finger_`.
void SdlInputPump::Touch(const SDL_TouchFingerEvent& e, const PointerMapping& mapping) {
    InputSystem& input = engine_.Service<InputSystem>();
    const glm::vec2 at = mapping.FromNormalized(e.x, e.y);
    if (e.type == SDL_FINGERDOWN) {
        if (finger_ != kNoFinger) return;  // one pointer: later fingers are ignored
        finger_ = e.fingerId;
        input.PushPointerDown(at, 0);
        return;
    }
    // Also drops moves and lifts that arrive while no finger is followed, so a release is not
    // pushed without its press.
    if (e.fingerId != finger_) return;
    if (e.type == SDL_FINGERMOTION) {
        input.PushPointerMove(at);
    } else {
        // Handle() forwards three event types, so this branch is the finger up. Clearing the id
        // lets the next touch become the pointer.
        input.PushPointerUp(at, 0);
        finger_ = kNoFinger;
    }
}

}  // namespace engine
