/*
 * Holds states and transitions that refer to each other by name, and answers the lookups an
 * animator needs to turn those names into indices. Building is lenient: targets, exits and the
 * default state may name states not added yet, and Problems reports the ones still unresolved once
 * building is done. The source state of AddTransition is the exception and must already exist.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine {

AnimatorState& AnimatorController::AddState(std::string name,
                                            std::shared_ptr<const AnimationClip> clip) {
    states_.push_back(AnimatorState{std::move(name), std::move(clip), 1.0f, {}, {}});
    // The reference points into a vector, so it holds only until the next AddState; set speed and
    // exit state before adding another.
    return states_.back();
}

void AnimatorController::AddTransition(std::string_view fromState, std::string trigger,
                                       std::string toState) {
    const int from = FindState(fromState);
    if (from < 0) {
        Log::Error("AnimatorController: no state '{}' for the transition on trigger '{}' to '{}'",
                   fromState, trigger, toState);
        return;
    }
    states_[from].transitions.push_back({std::move(trigger), std::move(toState)});
}

void AnimatorController::AddAnyStateTransition(std::string trigger, std::string toState) {
    anyState_.push_back({std::move(trigger), std::move(toState)});
}

int AnimatorController::defaultStateIndex() const {
    if (states_.empty()) return -1;
    if (defaultState_.empty()) return 0;
    // An unknown name gives -1 even though states exist, which Problems reports.
    return FindState(defaultState_);
}

int AnimatorController::FindState(std::string_view name) const {
    // With duplicate names the first state added is the one found.
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> AnimatorController::TriggerNames() const {
    std::vector<std::string> names;
    auto add = [&](const AnimatorTransition& t) {
        // Each name is kept once, so transitions sharing a trigger share one flag in the animator.
        // Any-state triggers come first: "hit", then states using "run" and "hit", gives hit, run.
        if (std::find(names.begin(), names.end(), t.trigger) == names.end())
            names.push_back(t.trigger);
    };
    for (const auto& t : anyState_) add(t);
    for (const auto& s : states_)
        for (const auto& t : s.transitions) add(t);
    return names;
}

std::vector<std::string> AnimatorController::Problems() const {
    std::vector<std::string> problems;
    if (states_.empty()) {
        problems.push_back("AnimatorController: it has no states");
        // With no states every target would be unknown, so this one fault stands for the rest.
        return problems;
    }
    if (defaultStateIndex() < 0)
        problems.push_back(fmt::format("AnimatorController: the default state '{}' does not exist",
                                       defaultState_));
    for (const auto& t : anyState_)
        if (FindState(t.toState) < 0)
            problems.push_back(fmt::format(
                "AnimatorController: the any-state transition on trigger '{}' goes to an unknown "
                "state '{}'",
                t.trigger, t.toState));
    for (const auto& s : states_) {
        for (const auto& t : s.transitions)
            if (FindState(t.toState) < 0)
                problems.push_back(fmt::format(
                    "AnimatorController: the transition from '{}' on trigger '{}' goes to an "
                    "unknown state '{}'",
                    s.name, t.trigger, t.toState));
        // An empty exit state means the default and is not a fault.
        if (!s.exitState.empty() && FindState(s.exitState) < 0)
            problems.push_back(
                fmt::format("AnimatorController: the exit state '{}' of '{}' does not exist",
                            s.exitState, s.name));
    }
    return problems;
}

}  // namespace engine
