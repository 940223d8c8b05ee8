#pragma once
// Frame routines: C++20 coroutines that wait in game time, real time, for the
// next frame or for a condition. A routine runs its first step at once when
// started, then resumes once per frame after Update when its wait is over.
// Routines owned by a component stop when it is disabled or destroyed.
//
//   Routine Blink(Renderer* r) { for (;;) { r->Toggle(); co_await Wait(0.5f); } }
//   StartRoutine(Blink(renderer));
#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Component;

enum class WaitKind : uint8_t { None, NextFrame, GameTime, RealTime, Until, While, Child };

struct RoutineHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;
        std::function<bool()> condition;
        RoutineHandle child;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // Coroutine frames come from a free list so warm routines allocate nothing.
        static void* operator new(size_t size);
        static void operator delete(void* p, size_t size);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }
    bool Valid() const { return handle_ != nullptr; }

    // co_await on a routine starts it on the same owner and waits until it finishes.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    Handle handle_;
};

// ---- awaitables -----------------------------------------------------------

struct WaitAwaiter {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Waits `seconds` of game time (does not advance while the time scale is 0).
inline WaitAwaiter Wait(float seconds) {
    return {WaitKind::GameTime, seconds};
}
// Waits `seconds` of real time, whatever the time scale.
inline WaitAwaiter WaitRealtime(float seconds) {
    return {WaitKind::RealTime, seconds};
}
// Resumes in the next frame.
inline WaitAwaiter NextFrame() {
    return {WaitKind::NextFrame, 0};
}

struct ConditionAwaiter {
    WaitKind kind;
    std::function<bool()> condition;
    bool await_ready() const { return kind == WaitKind::Until ? condition() : !condition(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
// Resumes in the first frame in which the condition holds (at once if it already does).
inline ConditionAwaiter WaitUntil(std::function<bool()> c) {
    return {WaitKind::Until, std::move(c)};
}
inline ConditionAwaiter WaitWhile(std::function<bool()> c) {
    return {WaitKind::While, std::move(c)};
}

// ---- scheduler --------------------------------------------------------------

// Runs every routine of one engine. Owned by the Engine.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Starts the routine and runs it up to its first wait. `owner` may be null
    // (a global routine that lives until it ends or is stopped).
    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component* owner);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;

    // Starts a frame: the clock that waits are measured against.
    void SetNow(double gameTime, double realTime);
    // Resumes every routine whose wait is over. Called once per frame.
    void Resume();
    size_t RunningCount() const { return running_; }

private:
    struct Entry {
        Routine::Handle coro;
        Handle owner;  // null handle: global routine
        bool hasOwner = false;
        bool active = false;
        bool executing = false;
        bool stopRequested = false;
        uint32_t generation = 1;
        uint64_t launchFrame = 0;
    };

    RoutineHandle Launch(Routine::Handle coro, Handle owner, bool hasOwner);
    void Step(uint32_t index);
    void Finish(uint32_t index);
    bool Ready(const Entry& e, double gameTime, double realTime) const;

    std::vector<Entry> entries_;
    std::vector<uint32_t> free_;
    size_t running_ = 0;
    double gameTime_ = 0;
    double realTime_ = 0;
    uint64_t frame_ = 0;

    friend struct WaitAwaiter;
    friend struct Routine::ChildAwaiter;
    friend class Engine;
};

}  // namespace engine
