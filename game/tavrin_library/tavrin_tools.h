#pragma once
// Shortcuts that start the library's operations on the global routine runner.
#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "game/tavrin_library/tavrin_operation.h"

namespace TavrinLibrary::Core {

struct TavrinTools {
    // Scales `target` to `value1` over `duration1`, back to the scale it has now over
    // `duration2`, then calls `onComplete`. Runs on the global runner, so it goes on whatever
    // happens to the target's own components; it stops quietly if the target is destroyed.
    static engine::RoutineHandle Bounce(engine::Transform* target, const glm::vec3& value1,
                                        float duration1, float duration2, float delay,
                                        EaseMethod _easeMethod = nullptr,
                                        std::function<void()> onComplete = nullptr);
};

}  // namespace TavrinLibrary::Core
