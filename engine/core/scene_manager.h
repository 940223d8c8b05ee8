#pragma once
// Scenes are built by code and registered by build index. Loading one destroys
// every root object not marked to survive and then runs the scene's builder.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine {

class Engine;

class SceneManager {
public:
    using Builder = std::function<void()>;

    explicit SceneManager(Engine& engine) : engine_(engine) {}

    void Register(int buildIndex, std::string name, Builder builder);
    bool Has(int buildIndex) const;

    // Loads at the end of the current frame (at once when called outside a frame).
    // Returns false, with an error log, for an unregistered index.
    bool LoadScene(int buildIndex);
    // Loads now, whatever the frame is doing. For start-up and tests.
    bool LoadSceneImmediate(int buildIndex);

    int activeBuildIndex() const { return active_; }
    const std::string& activeName() const;

    // Called by the engine at the end of a frame.
    void ProcessPendingLoad();
    // Called by the engine before it tears the scene down for good.
    void NotifyUnloadingForQuit();

    // Raised with the active scene's index before its objects are destroyed, both when
    // another scene loads and when the engine shuts down; every object is still alive.
    Event<int> sceneUnloading;

private:
    struct Entry {
        int index;
        std::string name;
        Builder builder;
    };
    const Entry* FindEntry(int index) const;

    Engine& engine_;
    std::vector<Entry> entries_;
    std::optional<int> pending_;
    int active_ = -1;
};

}  // namespace engine
