#pragma once
// The running world: every scene object and component, the per-frame passes
// over them, deferred destruction and searches.
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene of the current engine.
    static Scene& Current();

    GameObject* CreateObject(std::string name, Transform* parent);

    // Marks for destruction at the end of the frame (after `delay` seconds of game time).
    void Destroy(GameObject* object, float delay = 0);
    void Destroy(Component* component, float delay = 0);
    // Destroys now: OnDisable/OnDestroy children first, then the object is freed.
    void DestroyImmediate(GameObject* object);
    void DestroyImmediate(Component* component);
    // Destroys every root object; with keepSurvivors, those marked to survive stay.
    void DestroyRoots(bool keepSurvivors);

    // ---- frame passes (driven by the Engine)
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    // Ends the frame: runs timed and deferred destroys.
    void FlushDestroys(double gameTime);

    // ---- searches in hierarchy order (roots in order, each depth-first)
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](GameObject& go) {
            found = go.GetComponent<T>();
            return found != nullptr;
        });
        return found;
    }
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        Walk(includeInactive, [&](GameObject& go) {
            go.GetComponents<T>(out);
            return false;
        });
    }
    // Calls visit(GameObject&) in hierarchy order until it returns true.
    template <class F>
    void Walk(bool includeInactive, F&& visit) const {
        std::vector<Transform*> stack;
        for (Transform* t = lastRoot_; t; t = t->previousSibling()) stack.push_back(t);
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            GameObject& go = t->gameObject();
            if (!includeInactive && !go.activeInHierarchy()) continue;
            if (go.IsBeingDestroyed()) continue;
            if (visit(go)) return;
            for (Transform* c = t->lastChild_; c; c = c->previousSibling()) stack.push_back(c);
        }
    }
    GameObject* FindByName(std::string_view name, bool includeInactive = false) const;
    GameObject* FindWithTag(uint16_t tag) const;
    void FindAllWithTag(uint16_t tag, std::vector<GameObject*>& out) const;

    Transform* firstRoot() const { return firstRoot_; }
    int rootCount() const { return rootCount_; }
    size_t objectCount() const { return objectCount_; }
    size_t componentCount() const { return liveComponents_; }

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;

    ChildList Roots() { return ChildList{&firstRoot_, &lastRoot_, &rootCount_}; }
    void Register(Component* c);
    void Unregister(Component* c);
    void QueueStart(Component* c);
    void Free(GameObject* object);
    void DestroyTree(GameObject* object);
    void DestroyComponentNow(Component* c);
    template <class F>
    void ForEachUpdatable(F&& f);

    struct Timed {
        Handle object;
        bool isComponent;
        double at;
    };

    Transform* firstRoot_ = nullptr;
    Transform* lastRoot_ = nullptr;
    int rootCount_ = 0;
    size_t objectCount_ = 0;
    size_t liveComponents_ = 0;
    uint32_t nextSequence_ = 0;

    std::vector<Component*> updateList_;  // started components by (order, sequence)
    std::vector<Component*> startQueue_;
    std::vector<Component*> started_;  // scratch for merging into updateList_
    std::vector<Handle> destroyQueue_;
    std::vector<Timed> timedDestroys_;
    bool inUpdatePass_ = false;
};

// Free functions for the calls game code makes most.
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Scene::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    Scene::Current().FindObjectsOfType<T>(out, includeInactive);
    return out;
}

}  // namespace engine
