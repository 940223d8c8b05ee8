#pragma once
// One running engine: the scene, time, routines, scene loading, services and
// the frame loop. Exactly one Engine is current at a time; tests make one per case.
//
// Frame order: input hooks -> pending Starts -> fixed steps (FixedUpdate, then
// fixed-step hooks such as physics) -> Update -> routines -> tween hooks ->
// LateUpdate -> late hooks (camera blending) -> deferred destroys and scene
// loads -> render hooks.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"

namespace engine {

enum class FramePhase { Input, FixedStep, AfterRoutines, AfterLateUpdate, EndOfFrame, Render };

struct HookId {
    uint64_t id = 0;
};

class Engine {
public:
    // With no clock the engine advances only through Frame(dt).
    explicit Engine(std::unique_ptr<Clock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    Scene& scene() { return *scene_; }
    TimeState& time() { return time_; }
    RoutineScheduler& routines() { return routines_; }
    SceneManager& scenes() { return scenes_; }

    // Runs one frame whose unscaled length is `unscaledDelta` seconds (clamped to
    // the maximum delta). Real time advances by the same amount when no clock is set.
    void Frame(float unscaledDelta);
    // Runs one frame measured by the clock (the program's loop).
    void Frame();
    void Frames(int count, float unscaledDelta = 1.f / 60.f) {
        for (int i = 0; i < count; ++i) Frame(unscaledDelta);
    }

    // Called with the phase's delta (the fixed step for FixedStep). Lower priority runs first.
    HookId AddHook(FramePhase phase, std::function<void(float)> hook, int priority = 0);
    void RemoveHook(HookId id);

    // One shared instance of T per engine, made on first use with T(Engine&)
    // and destroyed with the engine (after the scene), in reverse order of creation.
    template <class T>
    T& Service() {
        std::type_index key(typeid(T));
        for (auto& s : services_)
            if (s.type == key) return *static_cast<T*>(s.ptr.get());
        auto owned = std::shared_ptr<T>(new T(*this));
        T* raw = owned.get();
        services_.push_back({key, std::move(owned)});
        return *raw;
    }
    template <class T>
    T* FindService() {
        std::type_index key(typeid(T));
        for (auto& s : services_)
            if (s.type == key) return static_cast<T*>(s.ptr.get());
        return nullptr;
    }

    bool quitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }
    bool inFrame() const { return inFrame_; }

private:
    struct Hook {
        uint64_t id;
        FramePhase phase;
        int priority;
        std::function<void(float)> fn;
    };
    struct ServiceSlot {
        std::type_index type;
        std::shared_ptr<void> ptr;
    };

    void RunHooks(FramePhase phase, float dt);
    void MergeHooks();
    void AdvanceTime(float unscaledDelta, double realNow);

    Engine* previous_;
    std::unique_ptr<Clock> clock_;
    double clockStart_ = 0;
    double lastClock_ = 0;
    TimeState time_;
    RoutineScheduler routines_;
    std::vector<ServiceSlot> services_;
    std::unique_ptr<Scene> scene_;
    SceneManager scenes_;
    std::vector<Hook> hooks_;  // by phase, then priority
    std::vector<Hook> addedHooks_;
    int hookDepth_ = 0;
    uint64_t nextHook_ = 0;
    double fixedAccumulator_ = 0;
    bool quit_ = false;
    bool inFrame_ = false;
};

}  // namespace engine
