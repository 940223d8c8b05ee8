/*
 * Turns a scaling request into a Bounce routine on the shared runner and returns the routine's
 * handle.
 */
#include "game/tavrin_library/tavrin_tools.h"

#include "engine/core/log.h"
#include "game/tavrin_library/bounce.h"
#include "game/tavrin_library/routine_runner.h"

namespace TavrinLibrary::Core {

engine::RoutineHandle TavrinTools::Bounce(engine::Transform* target, const glm::vec3& value1,
                                          float duration1, float duration2, float delay,
                                          EaseMethod _easeMethod,
                                          std::function<void()> onComplete) {
    // The caller gets a default handle here, and onComplete is not called.
    if (!target) {
        engine::Log::Warning("TavrinTools.Bounce: no target to scale");
        return {};
    }
    // Read at the call, before any delay passes, so this is the scale the second phase returns to.
    const glm::vec3 current = target->localScale();
    Actions::Bounce bounce(target, value1, current, duration1, duration2, delay,
                           std::move(_easeMethod), std::move(onComplete), false);
    return RoutineRunner::Instance()->StartRoutine(bounce.Execute());
}

}  // namespace TavrinLibrary::Core
