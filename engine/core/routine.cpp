/*
 * Runs coroutines as entries in a slot table. Start takes over the coroutine frame, Launch fills a
 * slot and steps it to its first wait, and the awaiters record in the promise what the routine
 * waits for. Each frame SetNow comes first, then Resume tests those waits and steps the entries
 * that are ready. A started routine ends in Finish, which frees its slot and destroys its frame.
 * Routine code may start or stop routines in the middle of a step, so entries are looked up by
 * index again after a resume.
 */
#include "engine/core/routine.h"

#include <array>
#include <new>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Free lists of coroutine frames by 64-byte size class; larger frames go to the heap.
constexpr size_t kGranule = 64;
// Sizes round up to a class: 100 bytes fall in class 2 (128 bytes). Class 31 is the last one
// cached, so frames above 1984 bytes use the heap.
constexpr size_t kClasses = 32;

struct FrameCache {
    std::array<std::vector<void*>, kClasses> lists;
    ~FrameCache() {
        for (auto& l : lists)
            for (void* p : l) ::operator delete(p);
    }
};

FrameCache& cache() {
    static FrameCache c;
    return c;
}

size_t ClassOf(size_t size) { return (size + kGranule - 1) / kGranule; }

RoutineScheduler& scheduler() { return Engine::Current().routines(); }

}  // namespace

void* Routine::promise_type::operator new(size_t size) {
    size_t c = ClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    auto& list = cache().lists[c];
    if (!list.empty()) {
        void* p = list.back();
        list.pop_back();
        return p;
    }
    // The whole class size is allocated, not just `size`, because the block may later serve a
    // larger frame of the same class.
    return ::operator new(c * kGranule);
}

void Routine::promise_type::operator delete(void* p, size_t size) {
    size_t c = ClassOf(size);
    if (c >= kClasses) {
        ::operator delete(p);
        return;
    }
    cache().lists[c].push_back(p);
}

void Routine::promise_type::unhandled_exception() {
    // A routine that throws ends there; the frame loop goes on.
    try {
        // Rethrowing gives access to the exception's type. After this method returns, the
        // coroutine goes to its final suspend, so Step sees it as done and finishes it.
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine stopped by an exception: {}", e.what());
    } catch (...) {
        Log::Error("routine stopped by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineScheduler& s = scheduler();
    auto& p = h.promise();
    p.wait = kind;
    // The deadline counts from the clock of the last SetNow: at game time 10.0, Wait(0.5f) ends in
    // the first frame at or past 10.5.
    p.until = kind == WaitKind::RealTime ? s.realTime_ + seconds : s.gameTime_ + seconds;
}

void ConditionAwaiter::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.wait = kind;
    p.condition = std::move(condition);
}

void Routine::ChildAwaiter::await_suspend(Handle parent) {
    RoutineScheduler& s = scheduler();
    // The parent is the routine being stepped right now; the child shares its owner.
    engine::Handle owner{};
    bool hasOwner = false;
    for (const auto& e : s.entries_) {
        if (e.executing && e.coro == parent) {
            owner = e.owner;
            hasOwner = e.hasOwner;
            break;
        }
    }
    // Launch runs the child's first step at once and may grow entries_, so the owner was copied
    // out above. The parent suspends even if the child has already ended, and goes on in a later
    // Resume.
    RoutineHandle child = s.Launch(this->child, owner, hasOwner);
    auto& p = parent.promise();
    p.wait = WaitKind::Child;
    p.child = child;
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    if (!routine.Valid()) return {};
    if (owner && !owner->isActiveAndEnabled()) {
        Log::Warning("routine not started: its owner is inactive");
        // The frame was not released, so the Routine parameter destroys it on return.
        return {};
    }
    return Launch(routine.Release(), owner ? owner->handle() : Handle{}, owner != nullptr);
}

RoutineHandle RoutineScheduler::Launch(Routine::Handle coro, Handle owner, bool hasOwner) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(entries_.size());
        entries_.push_back(Entry{});
    }
    Entry& e = entries_[index];
    e.coro = coro;
    e.owner = owner;
    e.hasOwner = hasOwner;
    e.active = true;
    e.executing = false;
    e.stopRequested = false;
    e.launchFrame = frame_;
    ++running_;
    // Counted before the first step, because Finish may take the count down again within that
    // step.
    if (hasOwner) {
        if (auto* c = static_cast<Component*>(ObjectRegistry::Resolve(owner))) ++c->routineCount_;
    }
    // The handle is made before stepping: a routine that ends in its first step raises the
    // generation, and the returned handle then correctly reads as not running.
    RoutineHandle h{index, e.generation};
    Step(index);
    return h;
}

void RoutineScheduler::Step(uint32_t index) {
    Routine::Handle coro = entries_[index].coro;
    // The old wait is cleared before resuming, since the awaiter reached during the resume writes
    // the new one.
    coro.promise().wait = WaitKind::None;
    coro.promise().condition = nullptr;
    entries_[index].executing = true;
    coro.resume();
    // entries_ may have grown during the step; index stays valid.
    Entry& e = entries_[index];
    e.executing = false;
    // Carries out a stop that Finish had to put off while the routine was executing.
    if (coro.done() || e.stopRequested) Finish(index);
}

void RoutineScheduler::Finish(uint32_t index) {
    Entry& e = entries_[index];
    if (!e.active) return;
    if (e.executing) {
        e.stopRequested = true;  // destroyed once the running step suspends
        return;
    }
    e.active = false;
    Routine::Handle coro = e.coro;
    e.coro = nullptr;
    if (e.hasOwner) {
        if (auto* c = static_cast<Component*>(ObjectRegistry::Resolve(e.owner)))
            if (c->routineCount_ > 0) --c->routineCount_;
    }
    // Raising the generation makes old handles to this slot miss; 0 is skipped because it marks a
    // null RoutineHandle.
    if (++e.generation == 0) e.generation = 1;
    free_.push_back(index);
    --running_;
    // Destroying comes last: it runs the destructors of the routine's locals, which may call the
    // scheduler again and must find the slot already released. `e` may dangle after that.
    coro.destroy();
}

void RoutineScheduler::Stop(RoutineHandle h) {
    if (h.index >= entries_.size()) return;
    Entry& e = entries_[h.index];
    if (e.active && e.generation == h.generation) Finish(h.index);
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    // The per-component count spares a scan of the table for owners without routines.
    if (!owner || owner->routineCount_ == 0) return;
    const Handle h = owner->handle();
    for (uint32_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].active && entries_[i].hasOwner && entries_[i].owner == h) Finish(i);
    }
}

void RoutineScheduler::StopAll() {
    for (uint32_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].active) Finish(i);
}

bool RoutineScheduler::IsRunning(RoutineHandle h) const {
    // A routine asked to stop during its own step counts as ended, although its frame lives until
    // that step suspends.
    return h.index < entries_.size() && entries_[h.index].active &&
           entries_[h.index].generation == h.generation && !entries_[h.index].stopRequested;
}

bool RoutineScheduler::Ready(const Entry& e, double gameTime, double realTime) const {
    const auto& p = e.coro.promise();
    switch (p.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::GameTime: return gameTime >= p.until;
        case WaitKind::RealTime: return realTime >= p.until;
        case WaitKind::Until: return p.condition && p.condition();
        case WaitKind::While: return !p.condition || !p.condition();
        // A parent in a higher slot than its child can go on in the same pass in which the child
        // ends; in a lower slot it has already been tested and waits for the next frame.
        case WaitKind::Child: return !IsRunning(p.child);
    }
    return true;
}

void RoutineScheduler::SetNow(double gameTime, double realTime) {
    gameTime_ = gameTime;
    realTime_ = realTime;
    // Must advance before Resume, which skips entries launched under the current frame number.
    ++frame_;
}

void RoutineScheduler::Resume() {
    const double gameTime = gameTime_, realTime = realTime_;
    // The count is fixed up front, so slots added during the pass wait for the next one; reused
    // slots are held back by their launch frame.
    const uint32_t count = static_cast<uint32_t>(entries_.size());
    for (uint32_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        // A routine started this frame has run its first step already.
        if (!e.active || e.executing || e.launchFrame == frame_) continue;
        // An owner freed without stopping its routines ends them here, before their code could
        // touch it again.
        if (e.hasOwner && !ObjectRegistry::Resolve(e.owner)) {
            Finish(i);
            continue;
        }
        if (Ready(e, gameTime, realTime)) Step(i);
    }
}

}  // namespace engine
