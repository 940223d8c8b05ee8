#pragma once
// Sits on the animated character and hands the throw clip's release event on to the attack.
#include <string_view>

#include "engine/anim/animation_event_receiver.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

class AnimationCallBack : public engine::Component, public engine::AnimationEventReceiver {
public:
    static constexpr std::string_view kExecuteAttack = "ExecuteAttack";

    // Starts with a handler that does nothing, so raising never needs a test.
    engine::Event<> OnExecuteAttack = [] {
        engine::Event<> e;
        e.Subscribe([] {});
        return e;
    }();

    void ExecuteAttack() { OnExecuteAttack.Raise(); }

    bool OnAnimationEvent(std::string_view functionName) override {
        if (functionName != kExecuteAttack) return false;
        ExecuteAttack();
        return true;
    }
};
