#pragma once
// Advances every enabled Animator of one engine once per frame, in the AfterRoutines
// phase ahead of the tweens, so animation events see this frame's Update and routines
// and the tweens they start are in place before LateUpdate.
#include <vector>

#include "engine/core/engine.h"

namespace engine {

class Animator;

class AnimatorSystem {
public:
    static constexpr int kHookPriority = -100;

    explicit AnimatorSystem(Engine& engine);
    ~AnimatorSystem();
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    void Register(Animator* animator);
    void Unregister(Animator* animator);
    int count() const { return count_; }

    // Animators enabled during the pass start in the next frame.
    void Advance(float deltaTime);

private:
    Engine& engine_;
    HookId hook_;
    std::vector<Animator*> animators_;  // null where one left during a pass
    int count_ = 0;
    bool advancing_ = false;
    bool holes_ = false;
};

}  // namespace engine
