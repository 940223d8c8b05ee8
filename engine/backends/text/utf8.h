#pragma once
// Code points out of UTF-8 text; broken sequences read as U+FFFD so bad text still draws.
#include <cstddef>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point starting at `at`, moving `at` past it. `at` must be inside `text`.
char32_t NextCodePoint(std::string_view text, size_t& at);

}  // namespace engine
