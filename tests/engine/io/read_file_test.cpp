/*
 * Checks that a whole file is read back byte for byte, and that a missing path and a folder each
 * give their own error text.
 */
#include "engine/io/read_file.h"

#include <gtest/gtest.h>

#include "tests/support/scratch_dir.h"

namespace engine {
namespace {

TEST(ReadFileTest, ReadsEveryByte) {
    testing::ScratchDir scratch;
    // The explicit length of 6 keeps the bytes after the embedded NUL; the CR LF pair would reveal
    // text-mode translation.
    const std::string bytes("a\0b\r\n\xff", 6);
    auto file = scratch.Write("blob.bin", bytes);
    Result<std::string, LoadError> read = ReadWholeFile(file);
    ASSERT_TRUE(read.Ok()) << read.Error().message;
    EXPECT_EQ(*read, bytes);
}

TEST(ReadFileTest, ErrorsNameTheFileAndTheReason) {
    testing::ScratchDir scratch;
    const auto missing = scratch.Path() / "none.json";
    Result<std::string, LoadError> read = ReadWholeFile(missing);
    ASSERT_FALSE(read.Ok());
    EXPECT_EQ(read.Error().message, missing.string() + ": not found");

    read = ReadWholeFile(scratch.Path());
    ASSERT_FALSE(read.Ok());
    EXPECT_EQ(read.Error().message, scratch.Path().string() + ": is a folder, not a file");
}

}  // namespace
}  // namespace engine
