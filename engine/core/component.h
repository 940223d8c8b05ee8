#pragma once
// Behaviour attached to a scene object. Lifecycle, in order:
//   Awake       once, when added to an active object, else at its first activation
//   OnEnable    every time it becomes active and enabled
//   Start       once, before its first Update (in the frame after it was enabled)
//   FixedUpdate / Update / LateUpdate   every fixed step / frame while active and enabled
//   OnDisable   every time it stops being active and enabled
//   OnDestroy   once, when destroyed, if it was ever awake
// Components are owned by their GameObject; keep Ref<T>, not pointers, across frames.
#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return on_; }
    // Destroy was called and the end of the frame has not come yet.
    bool IsBeingDestroyed() const { return pendingDestroy_ || destroyed_; }

    // Lower runs earlier in every per-frame pass; ties run in creation order.
    // Read once, when the component is added.
    virtual int ExecutionOrder() const { return 0; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Physics contacts, reported to the components of both objects.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

    // Routines owned by this component; they stop when it is disabled or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;

private:
    friend class GameObject;
    friend class Scene;
    friend class RoutineScheduler;

    // After this object or an ancestor got a new parent; override it (publicly) to hear of it.
    // This default, reachable only from the object's own dispatch, notes that the component
    // does not listen, so that moving thousands of objects does not visit their components.
    virtual void OnTransformParentChanged();

    GameObject* gameObject_ = nullptr;
    uint32_t sequence_ = 0;    // creation order
    int32_t updateSlot_ = -1;  // index in the start queue while waiting to start, else in the update list
    int32_t order_ = 0;        // cached ExecutionOrder()
    uint16_t routineCount_ = 0;
    bool enabled_ : 1 = true;
    bool awake_ : 1 = false;
    bool on_ : 1 = false;  // OnEnable called without a matching OnDisable
    bool started_ : 1 = false;
    bool startQueued_ : 1 = false;
    bool pendingDestroy_ : 1 = false;
    bool destroyed_ : 1 = false;
};

}  // namespace engine

// GetComponent's body needs the whole GameObject.
#include "engine/core/game_object.h"
