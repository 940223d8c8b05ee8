#pragma once
// The states an animator moves between: each plays one clip; triggers move it to
// another state, and a clip that does not loop hands over to its exit state (the
// default state unless told otherwise) when it ends. Built once, then shared.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace engine {

struct AnimatorTransition {
    std::string trigger;
    std::string toState;
};

struct AnimatorState {
    std::string name;
    // Null: the state holds until a trigger moves it on.
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
    // Where the state goes when its clip ends (clips that do not loop); empty: the default.
    std::string exitState;
    // Checked in order after the any-state transitions.
    std::vector<AnimatorTransition> transitions;
};

class AnimatorController {
public:
    AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr);
    // The state the animator starts in; the first state added when none is set.
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }
    void AddTransition(std::string_view fromState, std::string trigger, std::string toState);
    // Taken from whichever state is playing, before the state's own transitions.
    void AddAnyStateTransition(std::string trigger, std::string toState);

    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& anyStateTransitions() const { return anyState_; }
    // Index of the default state, or -1 with no states.
    int defaultStateIndex() const;
    // Index of the named state, or -1.
    int FindState(std::string_view name) const;
    // Every trigger some transition waits for, each once, in order of first use.
    std::vector<std::string> TriggerNames() const;
    // One line per fault (a transition or exit to a state that does not exist, an unknown
    // default state, no states at all), each naming the states and trigger involved.
    std::vector<std::string> Problems() const;

private:
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> anyState_;
    std::string defaultState_;
};

}  // namespace engine
