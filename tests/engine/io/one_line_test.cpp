/*
 * Checks that line breaks and control bytes become visible escapes while other text, UTF-8
 * included, passes through.
 */
#include "engine/io/one_line.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(OnOneLineTest, BreaksAndControlBytesAreWrittenOutAndTheRestKept) {
    EXPECT_EQ(OnOneLine("plain text, é"), "plain text, é");
    EXPECT_EQ(OnOneLine("two\nlines\r\n"), "two\\nlines\\r\\n");
    EXPECT_EQ(OnOneLine(std::string_view("a\0b\x1f\x7f", 5)), "a\\x00b\\x1f\\x7f");
    EXPECT_EQ(OnOneLine(""), "");
}

}  // namespace
}  // namespace engine
