/*
 * Keeps builders by build index and switches between them. LoadScene either loads at once or
 * leaves the index in pending_ until ProcessPendingLoad runs; both routes end in
 * LoadSceneImmediate, which announces the unload, destroys the old roots and runs the new builder.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

// Registering an index again replaces its name and builder, so an index has at most one entry.
void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    for (auto& e : entries_) {
        if (e.index == buildIndex) {
            e.name = std::move(name);
            e.builder = std::move(builder);
            return;
        }
    }
    entries_.push_back({buildIndex, std::move(name), std::move(builder)});
}

bool SceneManager::Has(int buildIndex) const {
    return FindEntry(buildIndex) != nullptr;
}

const SceneManager::Entry* SceneManager::FindEntry(int index) const {
    for (const auto& e : entries_)
        if (e.index == index) return &e;
    return nullptr;
}

const std::string& SceneManager::activeName() const {
    static const std::string none;
    const Entry* e = FindEntry(active_);
    return e ? e->name : none;
}

bool SceneManager::LoadScene(int buildIndex) {
    if (!FindEntry(buildIndex)) {
        Log::Error("Scene with build index {} couldn't be loaded: it is not registered",
                   buildIndex);
        return false;
    }
    if (!engine_.inFrame()) return LoadSceneImmediate(buildIndex);
    // A second request in the same frame overwrites the first.
    pending_ = buildIndex;
    return true;
}

bool SceneManager::LoadSceneImmediate(int buildIndex) {
    const Entry* e = FindEntry(buildIndex);
    if (!e) {
        Log::Error("Scene with build index {} couldn't be loaded: it is not registered",
                   buildIndex);
        return false;
    }
    // Cleared before the callbacks, so a load they queue survives while an older one is dropped.
    pending_.reset();
    Builder builder = e->builder;  // the builder may register scenes itself
    if (active_ >= 0) sceneUnloading.Raise(active_);
    engine_.scene().DestroyRoots(true);
    // Set first so that the builder already sees the new index.
    active_ = buildIndex;
    if (builder) builder();
    return true;
}

void SceneManager::NotifyUnloadingForQuit() {
    if (active_ < 0) return;
    const int leaving = active_;
    active_ = -1;  // raised once, however often the engine shuts down
    sceneUnloading.Raise(leaving);
}

void SceneManager::ProcessPendingLoad() {
    if (!pending_) return;
    int index = *pending_;
    pending_.reset();
    LoadSceneImmediate(index);
}

}  // namespace engine
