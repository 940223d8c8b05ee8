#pragma once
// The publisher's advertising and analytics kit, as this build has it: it
// initialises locally and reports ready on the next frame. Nothing is sent anywhere.
#include <functional>
#include <vector>

#include "engine/core/engine.h"

namespace engine {

class PublisherKit {
public:
    explicit PublisherKit(Engine& engine);
    ~PublisherKit();

    void AddReadyHandler(std::function<void()> handler);
    // Starts initialising; ready is reported at the start of the next frame.
    void Initialize();
    bool isInitialized() const { return ready_; }

    static PublisherKit& Get() { return Engine::Current().Service<PublisherKit>(); }

private:
    Engine& engine_;
    HookId hook_;
    std::vector<std::function<void()>> handlers_;
    bool initializing_ = false;
    bool ready_ = false;
};

}  // namespace engine
