#pragma once
// What a screen plays when it opens or closes; flags that combine.
#include <cstdint>

enum class ScreenEffectOptions : std::int32_t {
    None = 0,
    Sound = 1,
    Haptic = 2,
    Animation = 4,
    All = 7,
};

constexpr ScreenEffectOptions operator|(ScreenEffectOptions a, ScreenEffectOptions b) {
    return static_cast<ScreenEffectOptions>(static_cast<std::int32_t>(a) |
                                            static_cast<std::int32_t>(b));
}

constexpr bool HasFlag(ScreenEffectOptions set, ScreenEffectOptions flag) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}
