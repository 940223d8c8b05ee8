/*
 * Checks how a store file and its write-ahead journal are read as raw pages. Real stores are made
 * in a scratch folder, then either read from disk with Read or cut and altered as byte strings
 * handed to FromBytes. The page view that comes back is judged by its header fields, its journal
 * frame count, CutShort's verdict and the text rows found on its pages. Altering copies in memory
 * lets one store on disk serve several damage cases within a test.
 */
#include "engine/prefs/sqlite_file_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/btree_records.h"
#include "tests/engine/prefs/prefs_test_support.h"
#include "tests/support/killed_writer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Every text value found on the pages, by key.
test::TextRows TextsOnPages(const SqliteFilePages& pages) {
    // Page numbers start at 1, as in SQLite itself, so the loop includes PageCount(). A key met
    // twice keeps the text from the higher page, as later finds overwrite earlier ones.
    test::TextRows found;
    for (std::uint32_t n = 1; n <= pages.PageCount(); ++n) {
        for (const Record& r : IndexPageRecords(pages, n).records) {
            // The columns are key, kind, int_value, real_value and text_value, so r[0] is the key
            // and r[4] the text. Records of another length, or with no text in the last column,
            // are passed over.
            if (r.size() == 5 && r[0].type == RecordValue::Type::Text &&
                r[4].type == RecordValue::Type::Text)
                found[r[0].bytes] = r[4].bytes;
        }
    }
    return found;
}

class SqliteFilePagesTest : public ::testing::Test {
protected:
    SqliteFilePagesTest() { Log::SetEcho(false); }
    ~SqliteFilePagesTest() override { Log::SetEcho(true); }

    // A store with `rows` in the file and, from a writer killed before any checkpoint, the
    // changed value of key0003 and a new key only in the journal.
    void StoreWithJournal() {
        // MakeTextStore closes and vacuums its store, so these 40 rows are in the main file before
        // the killed writer adds to the journal.
        rows_ = test::MakeTextStore(dir_.Path(), 40);
        testing::RunAndDie([&] {
            PrefsOpenResult opened = OpenPreferenceStore(dir_.Path());
            opened.store->SetString("key0003", "changed in the journal");
            opened.store->SetString("only in the journal", "new");
            // _exit runs no destructors, so the store is not closed and its journal is not folded
            // into the main file on the way out.
            _exit(0);
        });
        rows_["key0003"] = "changed in the journal";
        rows_["only in the journal"] = "new";
    }

    test::TempDir dir_;
    fs::path file_ = dir_ / "prefs.sqlite";
    test::TextRows rows_;
};

TEST_F(SqliteFilePagesTest, ReadsTheHeaderOfAStore) {
    rows_ = test::MakeTextStore(dir_.Path(), 300);
    const SqliteFilePages pages = SqliteFilePages::Read(file_);
    EXPECT_TRUE(pages.HeaderValid());
    EXPECT_EQ(pages.UserVersion(), 1);
    EXPECT_EQ(pages.PageSize(), 4096u);
    EXPECT_EQ(pages.PageCount(), fs::file_size(file_) / 4096);
    EXPECT_EQ(pages.ExpectedPages(), pages.PageCount());
    EXPECT_EQ(pages.JournalFrames(), 0);
    EXPECT_EQ(HeaderUserVersion(file_), 1);
    EXPECT_EQ(CutShort(pages), std::nullopt);
    EXPECT_EQ(TextsOnPages(pages), rows_);
}

TEST_F(SqliteFilePagesTest, CommittedJournalFramesLieOverTheFile) {
    StoreWithJournal();
    const SqliteFilePages pages = SqliteFilePages::Read(file_);
    EXPECT_GT(pages.JournalFrames(), 0);
    EXPECT_EQ(TextsOnPages(pages), rows_) << "the journal's values, not the file's older ones";
    EXPECT_EQ(CutShort(pages), std::nullopt);
}

TEST_F(SqliteFilePagesTest, AFrameTornByACrashAndAllAfterItAreLeftOut) {
    StoreWithJournal();
    const std::string wal = test::ReadFile(dir_ / "prefs.sqlite-wal");
    const std::string main = test::ReadFile(file_);
    const SqliteFilePages whole = SqliteFilePages::FromBytes(main, wal);
    ASSERT_GE(whole.JournalFrames(), 2);

    // The last commit's frame loses its last bytes: that commit never happened.
    const SqliteFilePages torn = SqliteFilePages::FromBytes(main, wal.substr(0, wal.size() - 10));
    EXPECT_LT(torn.JournalFrames(), whole.JournalFrames());
    // A flipped byte in the first frame's page fails its checksum: no frame counts.
    std::string flipped = wal;
    // 32 bytes of journal header and 24 of frame header come first, so this is byte 100 of the
    // first frame's page. Checksums run on from frame to frame, which is why one bad frame rules
    // out the later ones too.
    flipped[32 + 24 + 100] ^= 1;
    const SqliteFilePages bad = SqliteFilePages::FromBytes(main, flipped);
    EXPECT_EQ(bad.JournalFrames(), 0);
    // With no frame counted, the pages must read just as the main file does with an empty journal.
    EXPECT_EQ(TextsOnPages(bad), TextsOnPages(SqliteFilePages::FromBytes(main, "")));
    // Another journal's header (its salt) matches none of the frames.
    std::string foreign = wal;
    foreign[16] ^= 0x55;
    EXPECT_EQ(SqliteFilePages::FromBytes(main, foreign).JournalFrames(), 0);
}

TEST_F(SqliteFilePagesTest, AFileCutShortIsToldApartFromAWholeOne) {
    test::MakeTextStore(dir_.Path(), 300);
    const std::string main = test::ReadFile(file_);
    const auto pagesOf = [&](std::size_t length) {
        return SqliteFilePages::FromBytes(main.substr(0, length), "");
    };
    EXPECT_EQ(CutShort(pagesOf(0)), std::nullopt) << "an empty file is a new store";
    EXPECT_NE(CutShort(pagesOf(main.size() - 4096)).value_or("").find("cut short"),
              std::string::npos);
    EXPECT_NE(CutShort(pagesOf(main.size() - 1)).value_or("").find("ends inside a page"),
              std::string::npos);
    const SqliteFilePages cut = pagesOf(3 * 4096);
    EXPECT_EQ(cut.PageCount(), 3u);
    EXPECT_EQ(cut.ExpectedPages(), main.size() / 4096);
    EXPECT_TRUE(cut.Page(4).empty());
    // 12298 bytes hold three whole pages and the first 10 bytes of page 4.
    EXPECT_EQ(pagesOf(3 * 4096 + 10).Page(4).size(), 10u) << "the part of a page that is there";
}

TEST_F(SqliteFilePagesTest, AFileTooLargeToReadWholeIsNeverCalledCutShort) {
    test::MakeTextStore(dir_.Path(), 10);
    // Sparse: a whole number of pages, larger than what is read.
    fs::resize_file(file_, SqliteFilePages::kMaxBytes + 8 * 4096);
    const SqliteFilePages pages = SqliteFilePages::Read(file_);
    EXPECT_TRUE(pages.ReadInPart());
    EXPECT_EQ(CutShort(pages), std::nullopt);
    EXPECT_FALSE(SqliteFilePages::Read(dir_ / "missing").ReadInPart());
}

TEST_F(SqliteFilePagesTest, FilesWithoutAHeaderHaveNoVersion) {
    // The bytes come from a fixed seed, so each run tests the same 9000 bytes.
    test::WriteFile(file_, test::RandomBytes(9000));
    EXPECT_FALSE(SqliteFilePages::Read(file_).HeaderValid());
    EXPECT_EQ(SqliteFilePages::Read(file_).UserVersion(), std::nullopt);
    EXPECT_EQ(HeaderUserVersion(file_), std::nullopt);
    EXPECT_EQ(HeaderUserVersion(dir_ / "missing"), std::nullopt);
}

}  // namespace
}  // namespace engine
