#pragma once
// Turns script actions into SDL events on SDL's own queue, so synthetic input takes the same
// path as a person's: SDL event -> engine input queue -> UI event system and game.
#include <SDL.h>

#include "app/input_script.h"

namespace app {

// Pushes the events of a pointer, key, focus or quit action for the window with `windowId` and
// `windowSize` (points). Screenshots and resizes are not events; for them (and on a full queue)
// it returns false.
bool PushScriptEvents(const ScriptAction& action, Uint32 windowId, int windowWidth,
                      int windowHeight);

}  // namespace app
