/*
 * Advances the registered animators once per frame from an engine hook. Animators may register or
 * unregister while the list is being walked, so removals then leave holes that are cleared after
 * the walk.
 */
#include "engine/anim/animator_system.h"

#include <algorithm>

#include "engine/anim/animator.h"

namespace engine {

AnimatorSystem::AnimatorSystem(Engine& engine) : engine_(engine) {
    hook_ = engine.AddHook(
        FramePhase::AfterRoutines, [this](float dt) { Advance(dt); }, kHookPriority);
}

AnimatorSystem::~AnimatorSystem() {
    // The hook captured `this`, so it must not outlive the system.
    engine_.RemoveHook(hook_);
}

void AnimatorSystem::Register(Animator* animator) {
    if (std::find(animators_.begin(), animators_.end(), animator) != animators_.end()) return;
    animators_.push_back(animator);
    ++count_;
}

void AnimatorSystem::Unregister(Animator* animator) {
    auto it = std::find(animators_.begin(), animators_.end(), animator);
    if (it == animators_.end()) return;
    --count_;
    // Erasing now would shift later animators and make the walk skip one.
    if (advancing_) {
        *it = nullptr;
        holes_ = true;
    } else {
        animators_.erase(it);
    }
}

void AnimatorSystem::Advance(float deltaTime) {
    advancing_ = true;
    // Animators registered during the walk lie past this count and start next frame.
    const size_t count = animators_.size();
    for (size_t i = 0; i < count; ++i)
        if (Animator* a = animators_[i]) a->Advance(deltaTime);
    advancing_ = false;
    if (holes_) {
        std::erase(animators_, nullptr);
        holes_ = false;
    }
}

}  // namespace engine
