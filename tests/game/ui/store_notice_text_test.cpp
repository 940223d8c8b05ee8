/*
 * Checks the wording and the line breaks of the notice about trouble with saved progress.
 * NoticeFor turns a PrefsOutcome into a title and a wrapped body, or into nothing, while
 * NotSavedMark gives a short text for a status. Phrases are looked for after Unwrapped has joined
 * the body again, because a break may fall inside them; line lengths are measured on the body as
 * it stands.
 */
#include "game/ui/store_notice_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::PrefsOutcome;
using engine::PrefsStoreStatus;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    // A line break at the very end adds no empty line, and an empty text gives no lines at all.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The body with its line breaks taken out, for looking for phrases that may be wrapped.
std::string Unwrapped(const std::string& body) {
    std::string text;
    for (const std::string& line : Lines(body)) {
        // A line ending in a slash was cut inside a path, so the next is joined without a space:
        // "/a/bb/" and "cccc/dd" become "/a/bb/cccc/dd". A word cut at the width elsewhere does
        // get a space, so a phrase holding such a word would not be found.
        const bool cutInsideAWord = !text.empty() && text.back() == '/';
        text += (text.empty() || cutInsideAWord ? "" : " ") + line;
    }
    return text;
}

// Fills the paths, the problem and the counts whatever the status is, so a notice can draw on any
// of them. The flags about losses keep their defaults, and with those the salvage text gives both
// numbers, 47 and 3.
PrefsOutcome Outcome(PrefsStoreStatus status) {
    PrefsOutcome o;
    o.status = status;
    o.folder = "/home/player/.local/share/cleave";
    o.file = o.folder / "prefs.sqlite";
    o.movedAsideTo = o.folder / "prefs.sqlite.corrupt-20250101-120000";
    o.problem = "the file is read-only";
    o.values = 47;
    o.lostValues = 3;
    return o;
}

struct Case {
    PrefsStoreStatus status;
    std::vector<std::string> says;  // in the title or the lines
};

TEST(StoreNoticeTextTest, EveryOutcomeButANormalOneNamesTheFolderAndWhatHappened) {
    const Case cases[] = {
        {PrefsStoreStatus::Salvaged,
         {"Progress repaired", "/home/player/.local/share/cleave", "was damaged",
          "47 saved values were recovered; 3 could not be read",
          "prefs.sqlite.corrupt-20250101-120000"}},
        {PrefsStoreStatus::Fresh,
         {"Progress started anew", "/home/player/.local/share/cleave/prefs.sqlite",
          "prefs.sqlite.corrupt-20250101-120000", "a new start was made"}},
        {PrefsStoreStatus::ReadOnly,
         {"not being saved", "/home/player/.local/share/cleave/prefs.sqlite",
          "the file is read-only", "Your progress was loaded", "nothing from this game"}},
        {PrefsStoreStatus::DiskFull,
         {"The disk is full", "/home/player/.local/share/cleave", "no room"}},
        {PrefsStoreStatus::MemoryOnly,
         {"not being saved", "/home/player/.local/share/cleave", "the file is read-only",
          "memory only"}},
    };
    for (const Case& c : cases) {
        const std::optional<StoreNoticeText> notice = NoticeFor(Outcome(c.status));
        // ASSERT, because the notice is dereferenced right after.
        ASSERT_TRUE(notice) << engine::StatusName(c.status);
        const std::string all = notice->title + " " + Unwrapped(notice->body);
        for (const std::string& part : c.says)
            EXPECT_NE(all.find(part), std::string::npos)
                << engine::StatusName(c.status) << ": " << part << " not in: " << all;
        // One character over the limit is allowed, since WrapLines lets a closing full stop hang
        // past the width instead of putting it on a line of its own.
        for (const std::string& line : Lines(notice->body))
            EXPECT_LE(line.size(), kNoticeLineLength + 1) << line;
    }
    EXPECT_FALSE(NoticeFor(Outcome(PrefsStoreStatus::Persistent)));
    EXPECT_FALSE(NoticeFor(Outcome(PrefsStoreStatus::Refused))) << "the game does not start";
}

TEST(StoreNoticeTextTest, ASalvageSaysWhetherAnythingWasLost) {
    PrefsOutcome o = Outcome(PrefsStoreStatus::Salvaged);
    // The count of lost values stays at 3 throughout this test, so the flags must win over it:
    // this one gives "All 47", and lostUncounted below gives a text without a number.
    o.nothingLost = true;
    EXPECT_NE(Unwrapped(NoticeFor(o)->body).find("All 47 saved values were recovered"),
              std::string::npos);
    o.nothingLost = false;
    o.lostUncounted = true;
    EXPECT_NE(Unwrapped(NoticeFor(o)->body).find("the rest of the file could not be read"),
              std::string::npos);
}

TEST(StoreNoticeTextTest, TheMarkSaysWhyPlayIsNotKept) {
    EXPECT_EQ(NotSavedMark(PrefsStoreStatus::MemoryOnly), "Not saved: memory only");
    EXPECT_EQ(NotSavedMark(PrefsStoreStatus::ReadOnly), "Not saved: read-only");
    EXPECT_EQ(NotSavedMark(PrefsStoreStatus::DiskFull), "Not saved: disk full");
    // A status without a reason of its own gets the general wording.
    EXPECT_EQ(NotSavedMark(PrefsStoreStatus::Persistent), "Not saved: cannot write");
}

TEST(WrapLinesTest, BreaksAtSpacesAndInsideWordsTooLongForALine) {
    // "one two" takes 7 of the 9 places. "three four" would need 10, so each of those words gets
    // its own line.
    EXPECT_EQ(WrapLines("one two three four", 9), "one two\nthree\nfour");
    // Runs of spaces shrink to one, and those at either end are dropped.
    EXPECT_EQ(WrapLines("  spaced   out  ", 20), "spaced out");
    EXPECT_EQ(WrapLines("", 10), "");
    // A path breaks after a slash when it can, otherwise at the width.
    EXPECT_EQ(WrapLines("in /a/bb/cccc/dd", 8), "in\n/a/bb/\ncccc/dd");
    EXPECT_EQ(WrapLines("abcdefghijkl", 5), "abcde\nfghij\nkl");
    // "abcde." is one over the width but stays whole, because a cut at 5 would leave the stop
    // alone. In the next case the cut leaves "f.", where the stop has a letter beside it, so the
    // width holds.
    EXPECT_EQ(WrapLines("as abcde.", 5), "as\nabcde.") << "no stop alone on a line";
    EXPECT_EQ(WrapLines("as abcdef.", 5), "as\nabcde\nf.");
    // No word here ends in a full stop, so the width holds without the extra character.
    // "prefs.sqlite" is exactly 12 long.
    for (const std::string& line :
         Lines(WrapLines("x /very/long/folder/name/that/goes/on/and/on/prefs.sqlite y", 12)))
        EXPECT_LE(line.size(), 12u) << line;
}

}  // namespace
