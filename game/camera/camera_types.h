#pragma once
// The camera subsystem's enumerations. Authored data stores them as numbers, so the values
// are fixed.
#include <cstdint>
#include <string>

enum class CameraStates : std::int32_t { Player = 0, Custom = 1 };

// Default: the manager's own blend; Custom: the configuration's blend.
enum class eTransition : std::int32_t { Default = 0, Custom = 1 };

enum class eCameraFocus : std::int32_t { Normal = 0, Close = 1, Far = 2 };

enum class eCamState : std::int32_t { Idle = 0, Busy = 1, Destroyed = 2 };

// "Normal", "Close", "Far"; the number for any other value.
std::string eCameraFocusName(eCameraFocus focus);
