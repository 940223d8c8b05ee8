#pragma once
// A scene object: name, tag, layer, active flag, one Transform and its components.
// Create with GameObject::Create; destroy with Destroy (end of frame) or
// DestroyImmediate. Children are destroyed with their parent.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;
struct ObjectTemplate;

class GameObject final : public Object {
public:
    // Creates an active object in the current scene, under `parent` when given
    // (its local placement is then the identity).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // "name (GameObject)", as logs print an object.
    std::string ToString() const;

    const std::string& tag() const;
    void SetTag(std::string_view tag);
    bool CompareTag(std::string_view tag) const;
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // SetActive for each of `objects` in turn (null ones skipped), fetching the objects ahead
    // of their turn: switching thousands at once waits on memory more than on work.
    static void SetActiveAll(std::span<GameObject* const> objects, bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Survives scene loads (only meaningful on scene roots).
    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }
    void SetDontDestroyOnLoad(bool keep) { dontDestroyOnLoad_ = keep; }
    bool IsBeingDestroyed() const { return pendingDestroy_ || destroying_; }

    // Adds a component built from `args`. On an active object its Awake and
    // OnEnable run before this returns.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), nullptr);
        return raw;
    }
    // Adds a component and lets `configure` set its fields before Awake runs.
    template <class T, class F>
    T* AddComponentWith(F&& configure) {
        auto c = std::make_unique<T>();
        T* raw = c.get();
        Attach(std::move(c), [&](Component&) { configure(*raw); });
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    // This object first, then descendants depth-first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const;

    // The template this object was built from by Instantiate, when it is the root of such a
    // copy; null otherwise. Valid while the template lives.
    const ObjectTemplate* sourceTemplate() const { return sourceTemplate_; }
    void SetSourceTemplate(const ObjectTemplate* t) { sourceTemplate_ = t; }

    size_t componentCount() const { return components_.size(); }
    Component* componentAt(size_t i) const { return components_[i].get(); }

    // Scene searches (active objects only).
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out);

private:
    friend class Scene;
    friend class Component;
    friend class Transform;

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> c, const std::function<void(Component&)>& configure);
    void UpdateActiveInHierarchy(bool parentActive);
    void UpdateChildren(bool active);
    void ActivateComponents();
    void DeactivateComponents();
    void NotifyParentChanged();
    void NoteDeafToParentChanges();

    std::string name_;
    Transform transform_;  // Transform finds its owner from this member's offset
    std::vector<std::unique_ptr<Component>> components_;
    const ObjectTemplate* sourceTemplate_ = nullptr;
    // Bit i: component i has no parent-change handler (learnt on its first notice).
    uint32_t deafToParentChanges_ = 0;
    int32_t noticeIndex_ = -1;  // the component being told of a parent change
    uint16_t tag_ = 0;
    uint8_t layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool dontDestroyOnLoad_ = false;
    bool pendingDestroy_ = false;
    bool destroying_ = false;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* c = transform_.firstChild(); c; c = c->nextSibling())
        if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents<T>(out);
    for (Transform* c = transform_.firstChild(); c; c = c->nextSibling())
        c->gameObject().GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
