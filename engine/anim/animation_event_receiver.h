#pragma once
// Components that take animation events by name: the animator on the same object offers
// every event it reaches to each of its enabled receivers.
#include <string_view>

namespace engine {

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    // Returns whether this receiver knows the event.
    virtual bool OnAnimationEvent(std::string_view functionName) = 0;
};

}  // namespace engine
