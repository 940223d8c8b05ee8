#pragma once
#include <cstdint>
#include <string_view>

enum class ePlayerStates : int32_t { Idle = 0, Paused = 1, PowerMode = 2, Tired = 3 };

// Each name is also an animator trigger of the character.
enum class ePlayerAnimation : int32_t {
    Throw = 0,
    Powermode = 1,
    Idle = 2,
    Tired = 3,
    Happy = 4,
    Angry = 5
};

std::string_view ePlayerAnimationName(ePlayerAnimation a);
