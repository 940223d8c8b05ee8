/*
 * Exercises a write that goes through a temporary file, named like the target plus ".partial",
 * before the target gets its new content. The tests plant files and links at either name
 * beforehand, then read back both the target and whatever the link pointed at. A plain leftover
 * may be replaced, but a link at the temporary name must stop the write.
 */
#include "engine/io/write_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/read_file.h"
#include "tests/support/scratch_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The view borrows the string's buffer. A temporary built from a literal lives until the end of
// the full expression, so pass the result straight into a call and don't store it.
std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(WriteFileTest, WritesWholeFilesAndLeavesNoTemporaryBehind) {
    testing::ScratchDir dir;
    const fs::path file = dir.Path() / "sub" / "out.txt";
    ASSERT_TRUE(WriteFileAtomically(file, Bytes("first")));
    ASSERT_TRUE(WriteFileAtomically(file, Bytes("second, longer")));
    EXPECT_EQ(ReadWholeFile(file).Value(), "second, longer");
    EXPECT_FALSE(fs::exists(dir.Path() / "sub" / "out.txt.partial"));
    // Empty content is a valid write: it must cut the 14 bytes already there down to 0, not be
    // skipped.
    ASSERT_TRUE(WriteFileAtomically(file, Bytes("")));
    EXPECT_EQ(fs::file_size(file), 0u);
}

TEST(WriteFileTest, APlainTemporaryLeftByACrashIsReplaced) {
    testing::ScratchDir dir;
    dir.Write("out.txt.partial", "half of an earlier write");
    ASSERT_TRUE(WriteFileAtomically(dir.Path() / "out.txt", Bytes("whole")));
    EXPECT_EQ(ReadWholeFile(dir.Path() / "out.txt").Value(), "whole");
    EXPECT_FALSE(fs::exists(dir.Path() / "out.txt.partial"));
}

// A link planted at the temporary name used to be followed and the file it points at
// overwritten; now the write is refused and that file stays as it was.
TEST(WriteFileTest, ALinkAtTheTemporaryNameIsNeverWrittenThrough) {
    testing::ScratchDir dir;
    const fs::path target = dir.Write("elsewhere/precious", "kept");
    // The folder is made by hand because the link has to be in place before the write starts.
    fs::create_directories(dir.Path() / "saves");
    fs::create_symlink(target, dir.Path() / "saves" / "out.txt.partial");
    const auto written = WriteFileAtomically(dir.Path() / "saves" / "out.txt", Bytes("new"));
    ASSERT_FALSE(written);
    EXPECT_EQ(written.Error().message, (dir.Path() / "saves" / "out.txt").string() +
                                           ": cannot write (" +
                                           (dir.Path() / "saves" / "out.txt.partial").string() +
                                           " is in the way and is not a plain file)");
    EXPECT_EQ(ReadWholeFile(target).Value(), "kept");
    EXPECT_FALSE(fs::exists(dir.Path() / "saves" / "out.txt"));
    // A dangling link is not followed either: nothing is made where it points.
    fs::remove(dir.Path() / "saves" / "out.txt.partial");
    // The "elsewhere" folder does exist, so a write that followed this link could really create
    // "made"; the check below therefore proves something.
    fs::create_symlink(dir.Path() / "elsewhere" / "made", dir.Path() / "saves" / "out.txt.partial");
    EXPECT_FALSE(WriteFileAtomically(dir.Path() / "saves" / "out.txt", Bytes("new")));
    EXPECT_FALSE(fs::exists(dir.Path() / "elsewhere" / "made"));
}

TEST(WriteFileTest, ALinkAtTheFinalNameIsReplacedNotFollowed) {
    testing::ScratchDir dir;
    const fs::path target = dir.Write("precious", "kept");
    fs::create_symlink(target, dir.Path() / "out.txt");
    ASSERT_TRUE(WriteFileAtomically(dir.Path() / "out.txt", Bytes("new")));
    // is_symlink looks at the name itself, while reading through a surviving link would show "new"
    // just the same.
    EXPECT_FALSE(fs::is_symlink(dir.Path() / "out.txt"));
    EXPECT_EQ(ReadWholeFile(dir.Path() / "out.txt").Value(), "new");
    EXPECT_EQ(ReadWholeFile(target).Value(), "kept");
}

}  // namespace
}  // namespace engine
