/*
 * Connects a component to its owning object and the current engine, and pairs OnEnable with
 * OnDisable through the on_ flag, which the object's activation code shares.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"

namespace engine {

Transform& Component::transform() const {
    return gameObject_->transform();
}

const std::string& Component::name() const {
    return gameObject_->name();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed_) return;
    enabled_ = enabled;
    // Before Awake or under an inactive object just the flag changes;
    // GameObject::ActivateComponents reads it later.
    if (!awake_ || !gameObject_->activeInHierarchy()) return;
    if (enabled && !on_) {
        // Set before the callback, so disabling from inside OnEnable still triggers the matching
        // OnDisable.
        on_ = true;
        OnEnable();
        Scene::Current().QueueStart(this);
    } else if (!enabled && on_) {
        on_ = false;
        OnDisable();
        StopAllRoutines();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Engine::Current().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) {
    Engine::Current().routines().Stop(handle);
}

void Component::OnTransformParentChanged() {
    if (gameObject_) gameObject_->NoteDeafToParentChanges();
}

void Component::StopAllRoutines() {
    // Engine::Current() aborts when there is no engine, hence the check.
    if (routineCount_ > 0 && Engine::HasCurrent()) Engine::Current().routines().StopAllOf(this);
}

}  // namespace engine
