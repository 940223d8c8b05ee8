/*
 * Checks the test a report folder gets before it is used: std::nullopt means it can hold the
 * report, anything else is the one line to show the user. The cases build real folders, files,
 * links and permissions in a scratch folder.
 */
#include "app/report_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(ReportFolderTest, AFolderIsMadeAndProvedWritableAndNothingIsLeftInIt) {
    engine::testing::ScratchDir dir;
    EXPECT_EQ(app::CheckReportFolder(dir.Path() / "a" / "b"), std::nullopt);
    ASSERT_TRUE(fs::is_directory(dir.Path() / "a" / "b"));
    EXPECT_TRUE(fs::is_empty(dir.Path() / "a" / "b"));
    // A probe left by a killed run, or a link planted at its name, is no reason to refuse, and
    // the link's target is not written through.
    dir.Write("target.txt", "kept");
    fs::create_symlink(dir.Path() / "target.txt", dir.Path() / "a" / ".cleave-report-probe");
    EXPECT_EQ(app::CheckReportFolder(dir.Path() / "a"), std::nullopt);
    // "kept" is 4 bytes long, so a probe written through the link would show as another size.
    EXPECT_EQ(fs::file_size(dir.Path() / "target.txt"), 4u);
}

TEST(ReportFolderTest, WhatCannotHoldTheReportIsNamedInOneLine) {
    engine::testing::ScratchDir dir;
    const fs::path file = dir.Write("file", "x");
    EXPECT_EQ(app::CheckReportFolder(file), "--report " + file.string() + ": not a folder");
    EXPECT_EQ(app::CheckReportFolder(file / "sub"),
              "--report " + (file / "sub").string() + ": cannot make the folder (Not a directory)");
}

TEST(ReportFolderTest, AFolderWithoutWritePermissionIsRefused) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop the superuser";
    engine::testing::ScratchDir dir;
    fs::create_directory(dir.Path() / "locked");
    // The folder can still be listed and entered; only making a file in it fails, which is the
    // step under test.
    fs::permissions(dir.Path() / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(app::CheckReportFolder(dir.Path() / "locked"),
              "--report " + (dir.Path() / "locked").string() +
                  ": cannot write there (Permission denied)");
    // Write permission is given back so that the scratch folder is not left with a locked folder
    // inside.
    fs::permissions(dir.Path() / "locked", fs::perms::owner_all);
}

}  // namespace
