/*
 * Builds the shared runner on demand; Awake has to store it during AddComponent, because
 * Instance() returns that handle straight afterwards.
 */
#include "game/tavrin_library/routine_runner.h"

#include "engine/core/game_object.h"

namespace TavrinLibrary::Core {

RoutineRunner* RoutineRunner::Instance() {
    if (!_instance) engine::GameObject::Create("RoutineRunner")->AddComponent<RoutineRunner>();
    return _instance.get();
}

void RoutineRunner::Awake() {
    _instance = this;
}

}  // namespace TavrinLibrary::Core
