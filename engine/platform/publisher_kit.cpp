/*
 * Initialize only sets a flag; the next Input phase turns it into ready and runs the handlers,
 * once per object.
 */
#include "engine/platform/publisher_kit.h"

#include "engine/core/log.h"

namespace engine {

PublisherKit::PublisherKit(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddHook(FramePhase::Input, [this](float) {
        if (!initializing_) return;
        initializing_ = false;
        ready_ = true;
        Log::Info("publisher kit ready (local only)");
        // Iterating a copy lets a handler add another safely; the newcomer is stored but not
        // called.
        auto handlers = handlers_;
        for (auto& h : handlers) h();
    });
}

PublisherKit::~PublisherKit() {
    engine_.RemoveHook(hook_);
}

void PublisherKit::AddReadyHandler(std::function<void()> handler) {
    handlers_.push_back(std::move(handler));
}

void PublisherKit::Initialize() {
    if (ready_ || initializing_) return;
    initializing_ = true;
}

}  // namespace engine
