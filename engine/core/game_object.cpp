/*
 * Carries activation and parent changes through the object tree and runs the component callbacks
 * they cause. An object is active in the hierarchy when its own flag and its parent's state both
 * allow it; a change of that state wakes components before children and shuts down children before
 * components. Since callbacks may add components, switch objects off or destroy them, flags are
 * set before each callback and tested again after it. Components enabled here are queued in the
 * current scene for their Start.
 */
#include "engine/core/game_object.h"

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Scene::Current().CreateObject(std::move(name), parent);
}

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

// The owner is found from the member's offset rather than stored in every transform.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
GameObject& Transform::gameObject() const {
    // Holds just for a Transform that is the transform_ member of a GameObject. Calling this on a
    // free-standing Transform would yield a pointer to unrelated memory.
    constexpr size_t offset = offsetof(GameObject, transform_);
    return *reinterpret_cast<GameObject*>(const_cast<char*>(reinterpret_cast<const char*>(this)) -
                                          offset);
}
#pragma GCC diagnostic pop

std::string GameObject::ToString() const {
    return name_ + " (GameObject)";
}

const std::string& GameObject::tag() const {
    return Tags::Name(tag_);
}

void GameObject::SetTag(std::string_view tag) {
    tag_ = Tags::Intern(tag);
}

bool GameObject::CompareTag(std::string_view tag) const {
    return Tags::Name(tag_) == tag;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) {
        Log::Error("layer {} of {} is outside 0..31", layer, name_);
        return;
    }
    layer_ = static_cast<uint8_t>(layer);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroying_) return;
    activeSelf_ = active;
    // A root has no parent to hold it back, so it counts as having an active one.
    Transform* p = transform_.parent();
    UpdateActiveInHierarchy(p ? p->gameObject().activeInHierarchy() : true);
}

void GameObject::SetActiveAll(std::span<GameObject* const> objects, bool active) {
    // In stages, each reading only what the one before brought in: the object, then its
    // component list, then its components.
    constexpr size_t kObject = 16, kList = 8, kComponents = 4;
    const size_t n = objects.size();
    for (size_t i = 0; i < n; ++i) {
        // Object 16 is fetched at i = 0, its component list at i = 8 and its components at i = 12,
        // then it is switched at i = 16. Reading the list any earlier would itself wait on memory.
        if (i + kObject < n && objects[i + kObject]) {
            const char* object = reinterpret_cast<const char*>(objects[i + kObject]);
            for (size_t line = 0; line < sizeof(GameObject); line += 64)
                __builtin_prefetch(object + line, 1);
        }
        if (i + kList < n && objects[i + kList])
            __builtin_prefetch(objects[i + kList]->components_.data());
        if (i + kComponents < n && objects[i + kComponents])
            for (const auto& c : objects[i + kComponents]->components_)
                __builtin_prefetch(c.get(), 1);
        if (objects[i]) objects[i]->SetActive(active);
    }
}

void GameObject::UpdateChildren(bool active) {
    if (transform_.childCount() == 0) return;
    // Over a snapshot: callbacks may move or destroy children meanwhile.
    std::vector<Ref<GameObject>> children;
    children.reserve(transform_.childCount());
    for (Transform* c = transform_.firstChild(); c; c = c->nextSibling())
        children.emplace_back(&c->gameObject());
    for (auto& ref : children) {
        GameObject* child = ref.get();
        // An earlier sibling's callback may have destroyed this child, leaving the Ref null, or
        // moved it under another parent, whose state then decides.
        if (!child || child->transform_.parent() != &transform_) continue;
        child->UpdateActiveInHierarchy(active);
    }
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // Stops the walk where nothing changes: a child switched off by its own flag stays inactive
    // when its parent wakes, and so does everything below it.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) {
        // Enter parent-first.
        ActivateComponents();
        // Passes the state as it is now, not `now`: a component's Awake or OnEnable may have
        // switched this object off again.
        if (!pendingDestroy_) UpdateChildren(activeInHierarchy_);
    } else {
        // Exit children-first.
        UpdateChildren(false);
        DeactivateComponents();
    }
}

void GameObject::ActivateComponents() {
    // Index loop: Awake may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        // An object destroyed during its own activation wakes nothing further.
        if (c->destroyed_ || !activeInHierarchy_ || pendingDestroy_) continue;
        if (!c->awake_) {
            // Marked first, so that if Awake switches the object off and on again, the nested pass
            // does not call Awake a second time.
            c->awake_ = true;
            c->Awake();
        }
        // Tested afresh because Awake may have disabled the component, deactivated the object or
        // destroyed either.
        if (c->enabled_ && !c->on_ && activeInHierarchy_ && !c->destroyed_ && !pendingDestroy_) {
            c->on_ = true;
            c->OnEnable();
            Scene::Current().QueueStart(c);
        }
    }
}

void GameObject::DeactivateComponents() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->on_) continue;
        // Cleared before OnDisable, so a nested deactivation or SetEnabled(false) does not report
        // it twice.
        c->on_ = false;
        c->OnDisable();
        c->StopAllRoutines();
    }
}

void GameObject::NotifyParentChanged() {
    const size_t count = components_.size();
    // One bit per component: three give 0b111. A count of 32 needs its own case, as shifting a
    // 32-bit value by 32 is undefined.
    const uint32_t everyone = count >= 32 ? ~uint32_t{0} : (uint32_t{1} << count) - 1;
    // Objects whose components all ignore parent changes are not looked into.
    if (count > 32 || (deafToParentChanges_ & everyone) != everyone) {
        for (size_t i = 0; i < components_.size(); ++i) {
            if (i < 32 && (deafToParentChanges_ >> i) & 1u) continue;
            if (components_[i]->destroyed_) continue;
            const int32_t outer = noticeIndex_;  // a handler may re-parent this object again
            // The default handler takes no arguments and finds its bit through this index, by way
            // of NoteDeafToParentChanges.
            noticeIndex_ = static_cast<int32_t>(i);
            components_[i]->OnTransformParentChanged();
            noticeIndex_ = outer;
        }
    }
    for (Transform* c = transform_.firstChild(); c; c = c->nextSibling())
        c->gameObject().NotifyParentChanged();
}

void GameObject::NoteDeafToParentChanges() {
    // Component 2 sets 0b100. From index 32 on there is no bit, so those components are told each
    // time.
    if (noticeIndex_ >= 0 && noticeIndex_ < 32) deafToParentChanges_ |= uint32_t{1} << noticeIndex_;
}

void GameObject::Attach(std::unique_ptr<Component> c,
                        const std::function<void(Component&)>& configure) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    if (components_.capacity() == 0) components_.reserve(4);
    components_.push_back(std::move(c));
    // Registration comes before `configure` and Awake, so both run on a component that has its
    // owner and that the scene already knows.
    Scene::Current().Register(raw);
    if (configure) configure(*raw);
    // On an inactive object Awake is left to ActivateComponents at the first activation; an object
    // being destroyed wakes nothing new.
    if (!activeInHierarchy_ || destroying_ || pendingDestroy_) return;
    raw->awake_ = true;
    raw->Awake();
    if (raw->enabled_ && !raw->on_ && activeInHierarchy_ && !raw->destroyed_ && !pendingDestroy_) {
        raw->on_ = true;
        raw->OnEnable();
        Scene::Current().QueueStart(raw);
    }
}

GameObject* GameObject::Find(std::string_view name) {
    return Scene::Current().FindByName(name);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    int id = Tags::Lookup(tag);
    // A negative id means the tag is unknown, so the scene need not be searched.
    return id < 0 ? nullptr : Scene::Current().FindWithTag(static_cast<uint16_t>(id));
}

void GameObject::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) {
    int id = Tags::Lookup(tag);
    if (id >= 0) Scene::Current().FindAllWithTag(static_cast<uint16_t>(id), out);
}

}  // namespace engine
