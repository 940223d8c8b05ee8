#pragma once
// The base of the library's timed operations, and the easing they share.
#include <functional>

namespace TavrinLibrary::Core {

// Maps normalised time to normalised progress.
using EaseMethod = std::function<float(float)>;

class TavrinOperation {
public:
    virtual ~TavrinOperation() = default;

    EaseMethod easeMethod;
};

}  // namespace TavrinLibrary::Core

namespace TavrinLibrary::Core::EasingTools {

struct Easing {
    static float EaseLinear(float x) { return x; }
};

}  // namespace TavrinLibrary::Core::EasingTools
