#pragma once
// Plays an AnimatorController on a scene object: named triggers move it between states,
// a playback speed scales time, clip events call their handlers once each time play
// passes them (however long the frame), and rotation keys drive bones by name.
// Advanced each frame after routines and before tweens while enabled.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

class Animator : public Component {
public:
    // Resolves the states (faults are logged once, here) and enters the default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // A set trigger stays set until a transition takes it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    float speed() const { return speed_; }
    // Below 0 counts as 0.
    void SetSpeed(float speed);

    // Restarts the named state at `normalizedTime` (0..1 of its clip). False, with a
    // warning, for a state the controller does not have.
    bool Play(std::string_view stateName, float normalizedTime = 0.0f);
    // Empty without a controller.
    const std::string& currentStateName() const;
    bool IsInState(std::string_view stateName) const;
    // Seconds into the current state's clip, and that as a fraction of its length.
    float stateTime() const { return time_; }
    float normalizedTime() const;

    // Calls `handler` for every event named `functionName`, besides the receivers
    // (AnimationEventReceiver) on this object.
    void BindEvent(std::string functionName, std::function<void()> handler);

    // One frame of play: takes a pending transition, then moves time on by
    // `deltaTime` × speed × the state's speed.
    void Advance(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Transition {
        int trigger;
        int to;
    };
    struct State {
        const AnimationClip* clip = nullptr;
        float speed = 1.0f;
        int exit = 0;
        std::vector<Transition> transitions;
    };
    struct Binding {
        std::string functionName;
        std::function<void()> handler;
    };
    struct Bone {
        Ref<GameObject> object;
        const RotationTrack* track;
    };

    int FindTrigger(std::string_view name) const;
    bool TakeTransition();
    void Enter(int state);
    void Run(float deltaTime);
    bool FireEvents(const AnimationClip& clip, float from, float to, bool includeEnd);
    void Dispatch(const AnimationEvent& event, const AnimationClip& clip,
                  const Ref<Animator>& self);
    void BindBones(const AnimationClip* clip);
    void SampleBones();
    void WarnOnce(std::string text);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<State> states_;
    std::vector<Transition> anyState_;
    std::vector<std::string> triggerNames_;
    std::vector<uint8_t> triggers_;
    std::vector<Binding> bindings_;
    std::vector<Bone> bones_;
    std::vector<std::string> warned_;
    int current_ = -1;
    uint32_t entered_ = 0;  // counts state entries, so event handlers that change state are seen
    float time_ = 0.0f;
    float speed_ = 1.0f;
};

}  // namespace engine
