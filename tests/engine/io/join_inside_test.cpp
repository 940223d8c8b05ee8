/*
 * Exercises joining a name to a folder so that the result stays inside that folder, first on the
 * name's text alone and then against symbolic links made on disk. The text cases use fixed folders
 * such as /data/Scriptables and need nothing on disk. The link cases build a small tree under a
 * ScratchDir and ask whether the place a link leads to lies below the base. CheckBelow is asked
 * the same question about a path that is already joined.
 */
#include "engine/io/join_inside.h"

#include <gtest/gtest.h>

#include "tests/support/scratch_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(JoinInsideTest, RefusesNamesThatLeaveTheFolder) {
    // A ".." element is refused even when the whole stays inside: "a/../b" would come to "b".
    // Names that end in a slash or "." name a folder rather than something in it. The last entry
    // needs its explicit length of 3, since a view made from the bare literal would stop at the
    // zero byte and become the acceptable name "a".
    const std::string_view refused[] = {
        "",        "/etc/passwd", "//server/share", "..",   "../prefs.sqlite",
        "a/../..", "a/../b",      "a/b/../../..",   "./..", ".",
        "./",      "a/",          "a/b/",           "a/..", std::string_view("a\0b", 3),
    };
    for (std::string_view name : refused) {
        Result<fs::path, PathError> joined = JoinInside("/data/Scriptables", name);
        EXPECT_FALSE(joined.Ok()) << "accepted \"" << name << "\"";
        if (!joined.Ok()) {
            EXPECT_NE(joined.Error().message, "");
        }
    }
}

TEST(JoinInsideTest, JoinsNamesThatStayInside) {
    struct Case {
        std::string_view name;
        fs::path expected;
    };
    // Two dots count only as a whole element, so "..hidden" and "a..b" pass. "./slot//2" shows
    // that a leading "." and a doubled slash are dropped from the result.
    const Case cases[] = {
        {"save", "/data/Scriptables/save"},
        {"Player Data.json", "/data/Scriptables/Player Data.json"},
        {"..hidden", "/data/Scriptables/..hidden"},
        {"a..b", "/data/Scriptables/a..b"},
        {"slot/1/profile", "/data/Scriptables/slot/1/profile"},
        {"./slot//2", "/data/Scriptables/slot/2"},
    };
    for (const Case& c : cases) {
        Result<fs::path, PathError> joined = JoinInside("/data/Scriptables", c.name);
        // Stops here on a refusal, because the next line reads the value, which a failed result
        // does not have.
        ASSERT_TRUE(joined.Ok()) << c.name << ": " << joined.Error().message;
        EXPECT_EQ(*joined, c.expected);
    }
}

TEST(JoinInsideTest, MessageQuotesTheRefusedName) {
    Result<fs::path, PathError> joined = JoinInside("/data", "../../etc/shadow");
    ASSERT_FALSE(joined.Ok());
    EXPECT_NE(joined.Error().message.find("\"../../etc/shadow\""), std::string::npos)
        << joined.Error().message;
}

TEST(JoinInsideTest, RefusesALinkThatLeadsOutside) {
    testing::ScratchDir scratch;
    fs::create_directories(scratch.Path() / "base");
    fs::create_directories(scratch.Path() / "elsewhere");
    fs::create_directory_symlink(scratch.Path() / "elsewhere", scratch.Path() / "base/out");
    fs::create_directories(scratch.Path() / "base/real");
    fs::create_directory_symlink(scratch.Path() / "base/real", scratch.Path() / "base/in");

    // Both names look harmless as text, so only following the link tells them apart: "out" leads
    // to elsewhere, "in" to base/real.
    EXPECT_FALSE(JoinInside(scratch.Path() / "base", "out/save").Ok());
    EXPECT_TRUE(JoinInside(scratch.Path() / "base", "in/save").Ok());
    // Folders that do not exist yet are no reason to refuse, so a caller can join first and create
    // afterwards.
    EXPECT_TRUE(JoinInside(scratch.Path() / "base", "not/made/yet").Ok());
}

TEST(JoinInsideTest, ALinkToAPlaceNotMadeYetOrALoopIsRefusedToo) {
    testing::ScratchDir scratch;
    fs::create_directories(scratch.Path() / "base");
    // A link to nowhere yet reads as a plain name to weakly_canonical; it leads outside all
    // the same once its target is made.
    fs::create_directory_symlink(scratch.Path() / "later", scratch.Path() / "base/soon");
    // This link points at itself, so following it never arrives anywhere.
    fs::create_directory_symlink(scratch.Path() / "base/loop", scratch.Path() / "base/loop");
    // A relative target counts from the folder that holds the link, so this one leads to
    // base/real, which is not made in this test.
    fs::create_directory_symlink("real", scratch.Path() / "base/relative");
    const auto soon = JoinInside(scratch.Path() / "base", "soon/save");
    ASSERT_FALSE(soon.Ok());
    EXPECT_NE(soon.Error().message.find("it leads outside"), std::string::npos);
    const auto loop = JoinInside(scratch.Path() / "base", "loop/save");
    ASSERT_FALSE(loop.Ok());
    EXPECT_NE(loop.Error().message.find("where it leads cannot be checked"), std::string::npos)
        << loop.Error().message;
    EXPECT_TRUE(JoinInside(scratch.Path() / "base", "relative/save").Ok())
        << "a relative link to a folder not made yet inside";
}

TEST(JoinInsideTest, CheckBelowFollowsLinksToTheirRealPlace) {
    testing::ScratchDir scratch;
    const fs::path data = scratch.Path() / "data";
    fs::create_directories(data / "real");
    fs::create_directories(scratch.Path() / "elsewhere");
    fs::create_directory_symlink(data / "real", data / "in");
    fs::create_directory_symlink(scratch.Path() / "elsewhere", data / "out");
    fs::create_directory_symlink(data, data / "self");
    // A second name for the data folder, used below as the base itself.
    fs::create_directory_symlink(data, scratch.Path() / "through");
    EXPECT_TRUE(CheckBelow(data / "in", data).Ok());
    EXPECT_TRUE(CheckBelow(data / "not-made", data).Ok());
    // The base has to be resolved as well: through/in ends at data/real, which is below data but
    // not below the text "through".
    EXPECT_TRUE(CheckBelow(scratch.Path() / "through" / "in", scratch.Path() / "through").Ok());
    EXPECT_FALSE(CheckBelow(data / "out", data).Ok());
    EXPECT_FALSE(CheckBelow(data / "self", data).Ok()) << "the folder itself is not below it";
    // From data/in the link leads to data/real, the first ".." goes up to data and the second to
    // the scratch folder, so x lies outside.
    EXPECT_FALSE(CheckBelow(data / "in" / ".." / ".." / "x", data).Ok());
}

}  // namespace
}  // namespace engine
