/*
 * Delays a call by starting a small coroutine on the given component; without a component the call
 * is dropped with a warning.
 */
#include "game/tavrin_library/component_extensions.h"

#include "engine/core/log.h"

namespace TavrinLibrary::Core {

void ComponentExtensions::Invoke(engine::Component* me, std::function<void()> theDelegate,
                                 float time) {
    if (!me) {
        engine::Log::Warning("Invoke: no component to own the delayed call; it is dropped");
        return;
    }
    me->StartRoutine(ExecuteAfterTime(std::move(theDelegate), time));
}

// Takes the delegate by value so the coroutine holds it through the wait.
engine::Routine ComponentExtensions::ExecuteAfterTime(std::function<void()> theDelegate,
                                                      float delay) {
    co_await engine::Wait(delay);
    if (theDelegate) theDelegate();
}

}  // namespace TavrinLibrary::Core
