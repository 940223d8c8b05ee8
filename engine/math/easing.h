#pragma once
// The named eases shared by tweens and data files: each maps normalised time to progress.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Values are stable: data files and saves may store them as numbers.
enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Progress at normalised time t. t is clamped to [0, 1] (NaN counts as 0), so every ease
// starts at exactly 0 and ends at exactly 1; back and elastic eases overshoot in between.
float Evaluate(Ease ease, float t);

// Exact, case-sensitive enumerator name ("OutQuad"); nullopt for anything else.
std::optional<Ease> EaseFromName(std::string_view name);
// The enumerator's name; empty for a value outside the enumeration.
std::string_view EaseName(Ease ease);

}  // namespace engine
