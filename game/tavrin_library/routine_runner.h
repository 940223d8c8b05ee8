#pragma once
// Runs frame routines for code that has no component of its own. Made on first use; it does
// not survive a scene load, and the next use after one makes a new runner.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace TavrinLibrary::Core {

class RoutineRunner : public engine::Component {
public:
    static RoutineRunner* Instance();

    void StopOne(engine::RoutineHandle routine) { StopRoutine(routine); }
    void StopAll() { StopAllRoutines(); }

protected:
    void Awake() override;

private:
    static inline engine::Ref<RoutineRunner> _instance;
};

}  // namespace TavrinLibrary::Core
