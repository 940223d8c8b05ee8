#include "engine/backends/text/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::u32string Decode(std::string_view text) {
    std::u32string out;
    for (size_t at = 0; at < text.size();) out.push_back(NextCodePoint(text, at));
    return out;
}

TEST(Utf8Test, DecodesEachLengthAndReplacesBrokenSequences) {
    const char32_t bad = kReplacementCharacter;
    struct Case {
        std::string text;
        std::u32string expected;
    };
    const std::vector<Case> cases = {
        {"Ab", U"Ab"},
        {"\xC3\xA9", U"\u00E9"},  // two bytes
        {"\xE2\x82\xAC"
         "5",
         U"\u20AC"
         "5"},                                // three bytes, then ASCII
        {"\xF0\x9F\x98\x80", U"\U0001F600"},  // four bytes
        {"\xE2\x82", {bad}},                  // cut off at the end
        {"\xE2(x", {bad, U'(', U'x'}},        // cut off by a new character
        {"\x80Z", {bad, U'Z'}},               // stray continuation byte
        {"\xC0\xAF", {bad}},                  // overlong slash
        {"\xED\xA0\x80", {bad}},              // a surrogate half
        {"\xF4\x90\x80\x80", {bad}},          // beyond U+10FFFF
    };
    for (const Case& c : cases) EXPECT_EQ(Decode(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace engine
