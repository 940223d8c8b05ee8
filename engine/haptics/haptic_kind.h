#pragma once
// The kinds of vibration a device can be asked for, numbered as the platform numbers them.
#include <cstdint>

namespace engine {

enum class HapticKind : std::int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

// "Selection", "LightImpact", ...; "?" for a value outside the list.
const char* HapticKindName(HapticKind kind);

}  // namespace engine
