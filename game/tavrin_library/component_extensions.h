#pragma once
// Delayed calls that belong to a component: they die with it.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace TavrinLibrary::Core {

struct ComponentExtensions {
    // Calls `theDelegate` after `time` seconds of game time, from a routine owned by `me`. If
    // `me` is disabled or destroyed first, the call never happens.
    static void Invoke(engine::Component* me, std::function<void()> theDelegate, float time);

    // The routine behind Invoke: waits `delay` seconds of game time, then calls.
    static engine::Routine ExecuteAfterTime(std::function<void()> theDelegate, float delay);
};

}  // namespace TavrinLibrary::Core
