/*
 * Drives a frame through its phases and keeps the stack of current engines. Time is advanced
 * first, then hooks, scene passes and routines run in a fixed order on the same time values, with
 * destroys and scene loads held back until the hooks before rendering are done. Hooks live in one
 * sorted list that is not reordered while a hook runs; additions and removals made meanwhile are
 * settled by a later merge.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "engine/core/log.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}  // namespace

Engine::Engine(std::unique_ptr<Clock> clock)
    : previous_(g_current), clock_(std::move(clock)), scenes_(*this) {
    // Made current before the scene exists, so anything that asks for Engine::Current() while the
    // scene is built gets this engine.
    g_current = this;
    if (clock_) clockStart_ = lastClock_ = clock_->Now();
    scene_ = std::make_unique<Scene>();
}

Engine::~Engine() {
    Engine* outer = g_current;
    // Teardown code must reach this engine even if another one is current. Afterwards the other is
    // restored, or the previous one if this was current.
    g_current = this;
    // An exception leaving a destructor would terminate the program.
    try {
        scenes_.NotifyUnloadingForQuit();
    } catch (const std::exception& e) {
        Log::Error("while the scene was unloading: {}", e.what());
    }
    scene_.reset();  // components first: they may still talk to services
    routines_.StopAll();
    while (!services_.empty()) services_.pop_back();
    g_current = outer == this ? previous_ : outer;
}

Engine& Engine::Current() {
    if (!g_current) {
        Log::Error("no engine is running");
        std::abort();
    }
    return *g_current;
}

bool Engine::HasCurrent() {
    return g_current != nullptr;
}

HookId Engine::AddHook(FramePhase phase, std::function<void(float)> hook, int priority) {
    // Joined to the list outside any hook run, so a running hook is never moved.
    addedHooks_.push_back(Hook{++nextHook_, phase, priority, std::move(hook)});
    if (hookDepth_ == 0) MergeHooks();
    return HookId{nextHook_};
}

void Engine::RemoveHook(HookId id) {
    // Cleared rather than erased, so the indices used by a running RunHooks keep their meaning;
    // MergeHooks drops the empty entries.
    for (auto& h : hooks_)
        if (h.id == id.id) h.fn = nullptr;
    for (auto& h : addedHooks_)
        if (h.id == id.id) h.fn = nullptr;
    if (hookDepth_ == 0) MergeHooks();
}

void Engine::MergeHooks() {
    std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
    for (auto& h : addedHooks_) {
        if (!h.fn) continue;
        // upper_bound places a hook after its equals, so ties run in the order they were added:
        // priority 0 joining 0, 0, 5 in the same phase lands third.
        auto pos =
            std::upper_bound(hooks_.begin(), hooks_.end(), h, [](const Hook& a, const Hook& b) {
                return a.phase != b.phase ? a.phase < b.phase : a.priority < b.priority;
            });
        hooks_.insert(pos, std::move(h));
    }
    addedHooks_.clear();
}

void Engine::RunHooks(FramePhase phase, float dt) {
    if (hookDepth_ == 0 && !addedHooks_.empty()) MergeHooks();
    ++hookDepth_;
    for (size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].phase == phase && hooks_[i].fn) hooks_[i].fn(dt);
    --hookDepth_;
}

void Engine::AdvanceTime(float unscaledDelta, double realNow) {
    TimeState& t = time_;
    // A negative delta becomes 0, and a long stall is cut to the maximum, so one slow frame cannot
    // make game time leap.
    float dt = std::clamp(unscaledDelta, 0.f, t.maximumDeltaTime);
    t.unscaledDeltaTime = dt;
    t.deltaTime = dt * t.timeScale;
    t.unscaledTime += dt;
    t.time += t.deltaTime;
    t.realtime = realNow;
    ++t.frameCount;
}

void Engine::Frame() {
    // Without a clock the delta is 0, so this overload runs a frame in which game time stands
    // still.
    double now = clock_ ? clock_->Now() : lastClock_;
    float dt = static_cast<float>(now - lastClock_);
    lastClock_ = now;
    Frame(dt);
}

void Engine::Frame(float unscaledDelta) {
    inFrame_ = true;
    double realNow = clock_ ? (clock_->Now() - clockStart_) : time_.realtime + unscaledDelta;
    AdvanceTime(unscaledDelta, realNow);
    routines_.SetNow(time_.time, time_.realtime);
    const float dt = time_.deltaTime;

    RunHooks(FramePhase::Input, time_.unscaledDeltaTime);
    scene_->RunPendingStarts();

    // Uses the scaled delta, so a time scale of 0 also halts fixed steps.
    fixedAccumulator_ += dt;
    int steps = 0;
    // With 0.05 s accumulated and a 0.02 s step, two steps run and about 0.01 s carries over to
    // the next frame.
    while (fixedAccumulator_ >= time_.fixedDeltaTime && steps < 8) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        ++steps;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        scene_->RunFixedUpdate();
        RunHooks(FramePhase::FixedStep, time_.fixedDeltaTime);
        time_.inFixedStep = false;
    }
    if (steps == 8) fixedAccumulator_ = 0;  // too far behind: drop the backlog

    scene_->RunUpdate();
    routines_.Resume();
    RunHooks(FramePhase::AfterRoutines, dt);
    scene_->RunLateUpdate();
    RunHooks(FramePhase::AfterLateUpdate, dt);
    RunHooks(FramePhase::EndOfFrame, dt);
    scene_->FlushDestroys(time_.time);
    scenes_.ProcessPendingLoad();
    // Clears out hooks removed while others ran; RunHooks merges by itself just when there are
    // additions.
    MergeHooks();
    inFrame_ = false;
    RunHooks(FramePhase::Render, dt);
}

}  // namespace engine
