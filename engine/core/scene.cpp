/*
 * Creates, steps and tears down the objects of the running world. Components wait in startQueue_
 * until RunPendingStarts starts them and merges them into updateList_, which the update passes
 * walk in order. Destroy only records handles, and FlushDestroys later turns them into
 * DestroyImmediate calls, which run the callbacks and free memory. When a component goes, its list
 * slot is set to null rather than erased, so the indices others hold in updateSlot_ stay valid
 * until the next merge.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

Scene::Scene() = default;

Scene::~Scene() {
    DestroyRoots(false);
}

Scene& Scene::Current() {
    return Engine::Current().scene();
}

// The scene owns the returned object, which Free deletes. It joins the roots first because
// SetParent moves a transform out of its present sibling list; a parent then takes it with its
// local values unchanged.
GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    GameObject* go = new GameObject(std::move(name));
    ++objectCount_;
    Roots().Append(&go->transform_);
    go->activeInHierarchy_ = true;
    if (parent) go->transform_.SetParent(parent, false);
    return go;
}

void Scene::Register(Component* c) {
    // The sequence grows with each registration and breaks ties between equal orders. The order is
    // read once here, so a later change in ExecutionOrder does not move the component.
    c->sequence_ = nextSequence_++;
    c->order_ = c->ExecutionOrder();
    ++liveComponents_;
}

void Scene::Unregister(Component* c) {
    --liveComponents_;
    // The one slot field names the start queue while waiting to start, else the update list.
    if (c->startQueued_) {
        startQueue_[c->updateSlot_] = nullptr;
        c->startQueued_ = false;
    } else if (c->updateSlot_ >= 0) {
        updateList_[c->updateSlot_] = nullptr;
    }
    c->updateSlot_ = -1;
}

void Scene::QueueStart(Component* c) {
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    c->updateSlot_ = static_cast<int32_t>(startQueue_.size());
    startQueue_.push_back(c);
}

void Scene::RunPendingStarts() {
    started_.clear();
    // Index loop: a Start may enable further components, which start in this pass too.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        if (!c) continue;
        // Leaving the queue before Start means that Unregister, if reached from within it, finds
        // no slot to clear.
        c->startQueued_ = false;
        c->updateSlot_ = -1;
        startQueue_[i] = nullptr;
        if (c->started_ || !c->on_) continue;  // queued again when next enabled
        // Set ahead of the call so that disabling and enabling inside Start cannot queue it again.
        c->started_ = true;
        started_.push_back(c);
        c->Start();
    }
    startQueue_.clear();
    if (started_.empty()) return;

    // Merge the newly started into the ordered update list, dropping holes.
    std::erase(started_, nullptr);
    std::erase_if(started_, [](Component* c) { return c->destroyed_; });
    // Lower order runs first, then earlier registration: (0, 5), (-1, 9) and (0, 2) sort as (-1,
    // 9), (0, 2), (0, 5).
    auto before = [](const Component* a, const Component* b) {
        return a->order_ != b->order_ ? a->order_ < b->order_ : a->sequence_ < b->sequence_;
    };
    std::sort(started_.begin(), started_.end(), before);
    // Holes go before the merge because the comparison dereferences both sides.
    std::erase(updateList_, nullptr);
    std::vector<Component*> merged;
    merged.reserve(updateList_.size() + started_.size());
    std::merge(updateList_.begin(), updateList_.end(), started_.begin(), started_.end(),
               std::back_inserter(merged), before);
    updateList_.swap(merged);
    // Entries have shifted, and Unregister clears whatever index the component holds, so each slot
    // is renumbered.
    for (size_t i = 0; i < updateList_.size(); ++i)
        updateList_[i]->updateSlot_ = static_cast<int32_t>(i);
    started_.clear();
}

template <class F>
void Scene::ForEachUpdatable(F&& f) {
    // Over a snapshot of the count: components started later wait for the next pass,
    // and those destroyed meanwhile leave a null hole.
    const size_t n = updateList_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updateList_[i];
        if (c && c->on_ && !c->destroyed_) f(c);
    }
}

void Scene::RunFixedUpdate() {
    ForEachUpdatable([](Component* c) { c->FixedUpdate(); });
}
void Scene::RunUpdate() {
    ForEachUpdatable([](Component* c) { c->Update(); });
}
void Scene::RunLateUpdate() {
    ForEachUpdatable([](Component* c) { c->LateUpdate(); });
}

void Scene::Destroy(GameObject* object, float delay) {
    if (!object || object->IsBeingDestroyed()) return;
    // A delayed request leaves pendingDestroy_ unset until it falls due. It holds a handle, so an
    // object that dies sooner resolves to null and the request is dropped.
    if (delay > 0) {
        timedDestroys_.push_back({object->handle(), false, Time::timeAsDouble() + delay});
        return;
    }
    object->pendingDestroy_ = true;
    destroyQueue_.push_back(object->handle());
}

void Scene::Destroy(Component* component, float delay) {
    if (!component || component->IsBeingDestroyed()) return;
    if (delay > 0) {
        timedDestroys_.push_back({component->handle(), true, Time::timeAsDouble() + delay});
        return;
    }
    component->pendingDestroy_ = true;
    destroyQueue_.push_back(component->handle());
}

void Scene::FlushDestroys(double gameTime) {
    if (!timedDestroys_.empty()) {
        for (size_t i = 0; i < timedDestroys_.size();) {
            if (timedDestroys_[i].at <= gameTime) {
                Object* o = ObjectRegistry::Resolve(timedDestroys_[i].object);
                bool isComponent = timedDestroys_[i].isComponent;
                // The last entry fills the gap and i stays put, so the moved entry is examined
                // next. With entries A, B, C and A due, the list becomes C, B.
                timedDestroys_[i] = timedDestroys_.back();
                timedDestroys_.pop_back();
                if (!o) continue;
                if (isComponent)
                    Destroy(static_cast<Component*>(o));
                else
                    Destroy(static_cast<GameObject*>(o));
            } else {
                ++i;
            }
        }
    }
    // OnDestroy may destroy more; keep going until the queue stays empty.
    for (int round = 0; !destroyQueue_.empty() && round < 64; ++round) {
        std::vector<Handle> queue;
        // Swapping leaves destroyQueue_ empty for requests made by callbacks, which form the next
        // round. After 64 rounds the rest waits for the next flush.
        queue.swap(destroyQueue_);
        for (Handle h : queue) {
            Object* o = ObjectRegistry::Resolve(h);
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                DestroyImmediate(go);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyImmediate(c);
        }
    }
}

void Scene::DestroyComponentNow(Component* c) {
    if (c->destroyed_) return;
    if (c->on_) {
        c->on_ = false;
        c->OnDisable();
    }
    c->StopAllRoutines();
    // Set before OnDestroy so that a DestroyImmediate from inside it returns at once.
    c->destroyed_ = true;
    if (c->awake_) c->OnDestroy();
    // OnDestroy may have started routines after the first stop.
    c->StopAllRoutines();
    Unregister(c);
}

// Free unlinks each child, so rereading lastChild_ goes from the last child to the first and ends
// when none remain. Components also go in reverse order.
void Scene::DestroyTree(GameObject* go) {
    go->destroying_ = true;
    // Children first, each fully torn down before its parent's components go.
    while (Transform* child = go->transform_.lastChild_) {
        DestroyTree(&child->gameObject());
    }
    for (size_t i = go->components_.size(); i-- > 0;) DestroyComponentNow(go->components_[i].get());
    Free(go);
}

void Scene::Free(GameObject* go) {
    Transform* p = go->transform_.parent_;
    // Unlinking must come before the delete, or the neighbours and the list ends would keep
    // pointing at freed memory.
    Transform::SiblingsOf(p, *this).Remove(&go->transform_);
    go->transform_.parent_ = nullptr;
    --objectCount_;
    delete go;
}

void Scene::DestroyImmediate(GameObject* object) {
    if (!object || object->destroying_) return;
    DestroyTree(object);
}

void Scene::DestroyImmediate(Component* component) {
    if (!component || component->destroyed_) return;
    GameObject* go = component->gameObject_;
    DestroyComponentNow(component);
    auto& comps = go->components_;
    for (size_t i = 0; i < comps.size(); ++i) {
        if (comps[i].get() == component) {
            comps.erase(comps.begin() + static_cast<long>(i));
            go->deafToParentChanges_ = 0;  // the places moved: learn them afresh
            break;
        }
    }
}

void Scene::DestroyRoots(bool keepSurvivors) {
    // Roots are gathered first because destroying one unlinks it from the list being walked. A
    // root destroyed by another's callback yields null from its Ref and is skipped.
    std::vector<Ref<GameObject>> roots;
    for (Transform* t = firstRoot_; t; t = t->next_)
        if (!keepSurvivors || !t->gameObject().dontDestroyOnLoad())
            roots.emplace_back(&t->gameObject());
    for (auto& r : roots)
        if (GameObject* go = r.get()) DestroyImmediate(go);
}

GameObject* Scene::FindByName(std::string_view name, bool includeInactive) const {
    GameObject* found = nullptr;
    Walk(includeInactive, [&](GameObject& go) {
        if (go.name() == name) found = &go;
        // Returning true stops the walk, so the first match in hierarchy order wins.
        return found != nullptr;
    });
    return found;
}

GameObject* Scene::FindWithTag(uint16_t tag) const {
    GameObject* found = nullptr;
    Walk(false, [&](GameObject& go) {
        if (go.tag_ == tag) found = &go;
        return found != nullptr;
    });
    return found;
}

// Matches are appended to what out already holds. Inactive objects are passed over together with
// everything below them.
void Scene::FindAllWithTag(uint16_t tag, std::vector<GameObject*>& out) const {
    Walk(false, [&](GameObject& go) {
        if (go.tag_ == tag) out.push_back(&go);
        return false;
    });
}

void Destroy(GameObject* object, float delay) {
    Scene::Current().Destroy(object, delay);
}
void Destroy(Component* component, float delay) {
    Scene::Current().Destroy(component, delay);
}
void DestroyImmediate(GameObject* object) {
    Scene::Current().DestroyImmediate(object);
}
void DestroyImmediate(Component* component) {
    Scene::Current().DestroyImmediate(component);
}

}  // namespace engine
