/*
 * Copies a controller into index-based states and plays them. Each Advance takes at most one
 * triggered transition, then Run spends the frame's time, firing clip events and passing through
 * loops and exit states, and finally the bones are posed at the time reached. Event handlers are
 * outside code that may change the state, swap the controller or destroy the animator in the
 * middle of this, so the steps after a callback first check a Ref to the animator and the entry
 * counter. A controller must be set before there is anything to play.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/animator_system.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Frame times summed in floats fall a hair short of a clip's length; this close counts
// as the end, so a clip ends on the frame where it should.
constexpr float kTimeSlack = 1e-5f;
// A frame can wrap a looping clip, or hand over between states, at most this often.
constexpr int kMaxPassesPerFrame = 16;

// Depth-first search that includes the root itself; with duplicate names the first match in that
// order wins.
Transform* FindBone(Transform& root, std::string_view name) {
    if (root.gameObject().name() == name) return &root;
    for (Transform* c = root.firstChild(); c; c = c->nextSibling())
        if (Transform* found = FindBone(*c, name)) return found;
    return nullptr;
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    states_.clear();
    anyState_.clear();
    triggerNames_.clear();
    triggers_.clear();
    bones_.clear();
    // Cleared before any early return, so a null or empty controller leaves the animator idle.
    // Bumping entered_ also ends an event pass that is running while a handler swaps the
    // controller. Speed, bindings and past warnings are kept.
    current_ = -1;
    time_ = 0.0f;
    ++entered_;
    if (!controller_) return;
    const AnimatorController& c = *controller_;
    for (const std::string& problem : c.Problems())
        Log::Error("{} (on {})", problem, gameObject().ToString());
    if (c.states().empty()) return;

    triggerNames_ = c.TriggerNames();
    triggers_.assign(triggerNames_.size(), 0);
    // An unknown default state gives -1, which becomes 0, the first state.
    const int fallback = std::max(c.defaultStateIndex(), 0);
    auto resolve = [&](const std::vector<AnimatorTransition>& from, std::vector<Transition>& to) {
        for (const AnimatorTransition& t : from) {
            const int target = c.FindState(t.toState);
            // Transitions to unknown states are dropped here, so TakeTransition can enter its
            // target unchecked.
            if (target >= 0) to.push_back({FindTrigger(t.trigger), target});
        }
    };
    resolve(c.anyStateTransitions(), anyState_);
    for (const AnimatorState& s : c.states()) {
        State state;
        state.clip = s.clip.get();
        state.speed = std::isfinite(s.speed) ? std::max(s.speed, 0.0f) : 1.0f;
        const int exit = s.exitState.empty() ? -1 : c.FindState(s.exitState);
        state.exit = exit >= 0 ? exit : fallback;
        resolve(s.transitions, state.transitions);
        // One entry per controller state in the same order, so current_ indexes both lists.
        states_.push_back(std::move(state));
    }
    Enter(fallback);
}

int Animator::FindTrigger(std::string_view name) const {
    for (size_t i = 0; i < triggerNames_.size(); ++i)
        if (triggerNames_[i] == name) return static_cast<int>(i);
    return -1;
}

void Animator::SetTrigger(std::string_view name) {
    const int i = FindTrigger(name);
    if (i < 0) {
        WarnOnce(
            fmt::format("Animator on {}: no trigger named '{}'", gameObject().ToString(), name));
        return;
    }
    triggers_[i] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    const int i = FindTrigger(name);
    if (i >= 0) triggers_[i] = 0;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const int i = FindTrigger(name);
    return i >= 0 && triggers_[i] != 0;
}

void Animator::SetSpeed(float speed) {
    speed_ = std::isfinite(speed) ? std::max(speed, 0.0f) : 0.0f;
}

bool Animator::Play(std::string_view stateName, float normalizedTime) {
    const int state = controller_ ? controller_->FindState(stateName) : -1;
    if (state < 0 || states_.empty()) {
        Log::Warning("Animator on {}: no state named '{}' to play", gameObject().ToString(),
                     stateName);
        return false;
    }
    // Enter resets the time to 0, so the start offset has to be applied after it. Halfway into a 2
    // s clip, time_ becomes 1; a state without a clip stays at 0.
    Enter(state);
    if (const AnimationClip* clip = states_[state].clip)
        time_ = std::clamp(std::isfinite(normalizedTime) ? normalizedTime : 0.0f, 0.0f, 1.0f) *
                clip->length();
    return true;
}

const std::string& Animator::currentStateName() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kNone;
    return current_ < 0 ? kNone : controller_->states()[current_].name;
}

bool Animator::IsInState(std::string_view stateName) const {
    return current_ >= 0 && controller_->states()[current_].name == stateName;
}

float Animator::normalizedTime() const {
    if (current_ < 0) return 0.0f;
    const AnimationClip* clip = states_[current_].clip;
    return clip && clip->length() > 0.0f ? time_ / clip->length() : 0.0f;
}

void Animator::BindEvent(std::string functionName, std::function<void()> handler) {
    bindings_.push_back({std::move(functionName), std::move(handler)});
}

void Animator::Advance(float deltaTime) {
    if (current_ < 0) return;
    // Keeps the clips alive even if a handler swaps the controller.
    const std::shared_ptr<const AnimatorController> keep = controller_;
    // A handler may destroy this animator during Run, so no member is touched afterwards until
    // this has been checked. current_ is also checked again, as a handler may have removed the
    // controller.
    const Ref<Animator> self(this);
    TakeTransition();
    Run(deltaTime);
    if (!self || current_ < 0) return;
    SampleBones();
}

bool Animator::TakeTransition() {
    auto take = [&](const std::vector<Transition>& transitions) {
        for (const Transition& t : transitions) {
            // A trigger is used up by the first transition that takes it. Other triggers stay set
            // for later frames, since one call takes one transition.
            if (t.trigger < 0 || !triggers_[t.trigger]) continue;
            triggers_[t.trigger] = 0;
            Enter(t.to);
            return true;
        }
        return false;
    };
    return take(anyState_) || take(states_[current_].transitions);
}

void Animator::Enter(int state) {
    current_ = state;
    time_ = 0.0f;
    // Counts re-entry of the same state too, so a handler that restarts the current state is
    // noticed by FireEvents.
    ++entered_;
    BindBones(states_[state].clip);
}

void Animator::Run(float deltaTime) {
    float frameLeft = deltaTime;  // frame seconds not yet played
    for (int pass = 0; pass < kMaxPassesPerFrame && frameLeft > 0.0f; ++pass) {
        const State& state = states_[current_];
        const float rate = speed_ * state.speed;
        if (rate <= 0.0f) return;
        const float from = time_;
        // frameLeft is in frame seconds while from and to are in clip seconds; rate converts
        // between them.
        const float to = from + frameLeft * rate;
        const AnimationClip* clip = state.clip;
        if (!clip) {
            time_ = to;
            return;
        }
        const float length = clip->length();
        if (to < length - kTimeSlack) {
            time_ = to;
            FireEvents(*clip, from, to, false);
            return;
        }
        time_ = length;
        // After false, the state reference may point into a rebuilt list or the animator may be
        // gone, so nothing more is read.
        if (!FireEvents(*clip, from, length, true)) return;
        // Converted back to frame seconds because the next state may run at another speed. With a
        // 1 s clip at 0.9, a 0.25 s frame and rate 2, `to` is 1.4; the 0.4 past the end leaves 0.2
        // s to play. The max covers an end reached early through the slack.
        frameLeft = std::max(to - length, 0.0f) / rate;
        if (clip->loop()) {
            // A looping clip of length 0 would use up no time, so it gets one pass per frame.
            if (length <= 0.0f) return;
            time_ = 0.0f;
        } else {
            Enter(state.exit);
        }
    }
}

bool Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeEnd) {
    // Each frame takes the events in [from, to), both ends moved by the slack so an event
    // is not a frame late; frames follow on without gaps, so every event fires once.
    // A pass that starts at 0 takes an event at 0; one that reaches the end takes the rest.
    const float low = from == 0.0f ? 0.0f : from + kTimeSlack;
    // The next frame's low bound equals this one, so an event near the border falls to one frame
    // only. A pass ending at 0.1 s takes an event at 0.100005 s, and the following pass starts
    // after it.
    const float high = to + kTimeSlack;
    const std::vector<AnimationEvent>& events = clip.events();
    auto first = std::lower_bound(events.begin(), events.end(), low,
                                  [](const AnimationEvent& e, float t) { return e.time < t; });
    const Ref<Animator> self(this);
    const uint32_t entered = entered_;
    for (size_t i = static_cast<size_t>(first - events.begin()); i < events.size(); ++i) {
        const AnimationEvent& event = events[i];
        if (!includeEnd && event.time >= high) break;
        Dispatch(event, clip, self);
        // A handler that changed the state, turned this off or destroyed it ends the pass.
        if (!self || entered_ != entered || !isActiveAndEnabled()) return false;
    }
    return true;
}

void Animator::Dispatch(const AnimationEvent& event, const AnimationClip& clip,
                        const Ref<Animator>& self) {
    bool handled = false;
    // Walked by index with the size read again each time, since a handler may call BindEvent and
    // make the vector reallocate.
    for (size_t i = 0; i < bindings_.size(); ++i) {
        if (bindings_[i].functionName != event.functionName) continue;
        handled = true;
        const std::function<void()> handler = bindings_[i].handler;  // outlives a rebinding
        if (handler) handler();
        // Once the animator is destroyed, bindings_ and the object's components can no longer be
        // read through it.
        if (!self) return;
    }
    GameObject& go = gameObject();
    for (size_t i = 0; i < go.componentCount(); ++i) {
        Component* c = go.componentAt(i);
        if (!c->isActiveAndEnabled()) continue;
        auto* receiver = dynamic_cast<AnimationEventReceiver*>(c);
        // No early exit: each enabled receiver is offered the event even if a binding or another
        // receiver has handled it.
        if (receiver && receiver->OnAnimationEvent(event.functionName)) handled = true;
        if (!self) return;
    }
    if (!handled)
        WarnOnce(fmt::format("Animator on {}: event '{}' of clip '{}' has no receiver",
                             go.ToString(), event.functionName, clip.name()));
}

void Animator::BindBones(const AnimationClip* clip) {
    bones_.clear();
    if (!clip) return;
    for (const RotationTrack& track : clip->tracks()) {
        if (Transform* bone = FindBone(transform(), track.bone()))
            bones_.push_back({Ref<GameObject>(&bone->gameObject()), &track});
        else
            WarnOnce(fmt::format("Animator on {}: bone '{}' of clip '{}' is not under it",
                                 gameObject().ToString(), track.bone(), clip->name()));
    }
}

void Animator::SampleBones() {
    for (const Bone& bone : bones_)
        if (GameObject* g = bone.object.get())
            g->transform().SetLocalRotation(bone.track->Sample(time_));
}

void Animator::WarnOnce(std::string text) {
    // The full text is the key, so the same problem with another event, bone or clip is still
    // logged once.
    if (std::find(warned_.begin(), warned_.end(), text) != warned_.end()) return;
    Log::Warning(text);
    warned_.push_back(std::move(text));
}

void Animator::OnEnable() {
    Engine::Current().Service<AnimatorSystem>().Register(this);
}

void Animator::OnDisable() {
    // FindService can return null, in which case there is no list to leave.
    if (AnimatorSystem* system = Engine::Current().FindService<AnimatorSystem>())
        system->Unregister(this);
}

}  // namespace engine
