/*
 * Reads SQLite files page by page with the record reader and compares the rows with what SQLite
 * itself returns. Both sides turn each row into the same text form and collect it in a multiset,
 * so order does not matter but duplicates do. Other tests cover a file cut short and single
 * records decoded from hand-written bytes.
 */
#include "engine/prefs/btree_records.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <string>
#include <vector>

#include "engine/prefs/sqlite_file_pages.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Type = RecordValue::Type;

// One record as text, for comparing with what SQLite reads: type letter and value per column.
std::string Describe(const Record& record) {
    std::string text;
    for (const RecordValue& v : record) {
        switch (v.type) {
            case Type::Null:
                text += "N|";
                break;
            case Type::Integer:
                text += "I" + std::to_string(v.integer) + "|";
                break;
            case Type::Real:
                // Reals are compared to six decimals, as std::to_string prints them; RowsBySqlite
                // has to format them the same way.
                text += "R" + std::to_string(v.real) + "|";
                break;
            case Type::Text:
                text += "T" + v.bytes + "|";
                break;
            case Type::Blob:
                // A blob is represented by its size alone, so its content is not compared.
                text += "B" + std::to_string(v.bytes.size()) + "|";
                break;
        }
    }
    return text;
}

// Every row of table `t` as SQLite reads it, described the same way.
std::multiset<std::string> RowsBySqlite(const fs::path& file) {
    test::RawDb raw(file);
    sqlite3_stmt* statement = nullptr;
    // SQLite stores the primary key columns first in a table without row ids. The tables here
    // declare the key first, so SELECT * gives the columns in stored order.
    sqlite3_prepare_v2(raw.Handle(), "SELECT * FROM t", -1, &statement, nullptr);
    std::multiset<std::string> rows;
    // A failed query ends the loop at once and yields no rows, which the caller's check for an
    // empty set catches.
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::string text;
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            switch (sqlite3_column_type(statement, i)) {
                case SQLITE_NULL:
                    text += "N|";
                    break;
                case SQLITE_INTEGER:
                    text += "I" + std::to_string(sqlite3_column_int64(statement, i)) + "|";
                    break;
                case SQLITE_FLOAT:
                    text += "R" + std::to_string(sqlite3_column_double(statement, i)) + "|";
                    break;
                case SQLITE_TEXT:
                    text += "T" +
                            std::string(
                                reinterpret_cast<const char*>(sqlite3_column_text(statement, i)),
                                sqlite3_column_bytes(statement, i)) +
                            "|";
                    break;
                default:
                    text += "B" + std::to_string(sqlite3_column_bytes(statement, i)) + "|";
            }
        }
        rows.insert(text);
    }
    sqlite3_finalize(statement);
    return rows;
}

// Goes through the pages by number, from 1, and does not follow the tree. That finds every row
// because a table without row ids is kept as an index tree, whose interior pages hold rows as well
// as its leaves. The count in broken is added to, so the caller must start it at zero.
std::multiset<std::string> RowsOnPages(const fs::path& file, int* broken = nullptr) {
    const SqliteFilePages pages = SqliteFilePages::Read(file);
    std::multiset<std::string> rows;
    for (std::uint32_t n = 1; n <= pages.PageCount(); ++n) {
        PageRecords page = IndexPageRecords(pages, n);
        if (broken) *broken += page.brokenCells;
        for (const Record& r : page.records) rows.insert(Describe(r));
    }
    return rows;
}

struct Shape {
    const char* name;
    const char* sql;  // fills table t, a table without row ids
};

class BtreeRecordsTest : public ::testing::TestWithParam<Shape> {};

// SQLite itself is the judge: reading every page byte by byte finds exactly its rows.
TEST_P(BtreeRecordsTest, ThePagesHoldExactlyTheRowsSqliteReads) {
    test::TempDir dir;
    const fs::path file = dir / "t.sqlite";
    {
        // The inner scope closes the database before the file is read, so the rows are in the file
        // itself.
        test::RawDb raw(file);
        ASSERT_TRUE(raw.Execute(GetParam().sql)) << sqlite3_errmsg(raw.Handle());
    }
    int broken = 0;
    const std::multiset<std::string> expected = RowsBySqlite(file);
    // Two empty sets would match, so a table that was not filled must fail here.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(RowsOnPages(file, &broken), expected);
    EXPECT_EQ(broken, 0);
}

// OneLeaf takes integers through SQLite's stored sizes: 0 and 1 need no bytes, 127 one, -32768
// two, 8388607 three, 2147483647 four, -140737488355328 six and the extremes eight. Its reals
// avoid small whole numbers, which are stored as integers and would not match. Overflowing reaches
// 60 * 400 = 24000 bytes, far beyond a page of 4096, and the 900-digit keys leave room for at most
// four rows on such a page. The damage test picks Overflowing by its index 2, so the order
// matters.
const Shape kShapes[] = {
    {"OneLeaf",
     "CREATE TABLE t (k TEXT PRIMARY KEY, n INTEGER, r REAL, s TEXT) WITHOUT ROWID;"
     "INSERT INTO t VALUES ('a', 0, 1.5, 'x'), ('b', 1, -2.25, NULL), ('c', -1, NULL, ''),"
     "('d', 127, 0.5, 'y'), ('e', -32768, 1e300, 'z'), ('f', 8388607, -0.125, 'w'),"
     "('g', 2147483647, 3.75, 'v'), ('h', -140737488355328, NULL, 'u'),"
     "('i', -9223372036854775808, NULL, 't'), ('j', 9223372036854775807, NULL, 's')"},
    {"ManyLevels",
     "CREATE TABLE t (k TEXT PRIMARY KEY, n INTEGER, s TEXT) WITHOUT ROWID;"
     "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 20000)"
     "INSERT INTO t SELECT printf('key%06d', i), i * 7, printf('%.*c', i % 90, 'q') FROM c"},
    {"Overflowing",
     "CREATE TABLE t (k TEXT PRIMARY KEY, s TEXT) WITHOUT ROWID;"
     "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 60)"
     "INSERT INTO t SELECT printf('long%03d', i), printf('%.*c', i * 400, 'L') FROM c"},
    {"LongKeysInInteriorPages",
     "CREATE TABLE t (k TEXT PRIMARY KEY, n INTEGER) WITHOUT ROWID;"
     "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 3000)"
     "INSERT INTO t SELECT printf('%0900d', i), i FROM c"},
    {"Blobs",
     "CREATE TABLE t (k BLOB PRIMARY KEY, b BLOB) WITHOUT ROWID;"
     "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 500)"
     "INSERT INTO t SELECT randomblob(20), zeroblob(i * 3) FROM c"},
};

// The shape's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Shapes, BtreeRecordsTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BtreeRecordsTest, AWholeNumberInARealColumnIsKeptAsAnInteger) {
    test::TempDir dir;
    const fs::path file = dir / "t.sqlite";
    {
        test::RawDb raw(file);
        ASSERT_TRUE(
            raw.Execute("CREATE TABLE t (k TEXT PRIMARY KEY, r REAL) WITHOUT ROWID;"
                        "INSERT INTO t VALUES ('three', 3.0)"));
    }
    EXPECT_EQ(RowsOnPages(file), std::multiset<std::string>{"Tthree|I3|"})
        << "SQLite reads it back as 3.0; a reader of the bytes must turn it back itself";
}

TEST(BtreeRecordsDamageTest, ACellWhoseOverflowPageIsGoneIsCountedNotGuessed) {
    test::TempDir dir;
    const fs::path file = dir / "t.sqlite";
    {
        test::RawDb raw(file);
        // Rows of up to 24000 bytes spread over several overflow pages each, so losing three pages
        // breaks at least one chain.
        ASSERT_TRUE(raw.Execute(kShapes[2].sql));
    }
    // Cut off the last pages, which hold the latest overflow chains.
    fs::resize_file(file, fs::file_size(file) - 3 * 4096);
    int broken = 0;
    const std::multiset<std::string> found = RowsOnPages(file, &broken);
    // A broken cell must be counted and its row left out, so fewer than the 60 rows written
    // remain.
    EXPECT_GT(broken, 0);
    EXPECT_LT(found.size(), 60u);
    // A row filled up with zero bytes in place of its lost part would show up here.
    for (const std::string& row : found) EXPECT_EQ(row.find('\0'), std::string::npos);
}

TEST(DecodeRecordTest, RefusesBytesThatAreNotExactlyOneRecord) {
    // The lengths are passed because these are raw bytes and not C strings. The literals are split
    // before "ab" because a and b are hex digits and would otherwise be read as part of the
    // escape.
    Record record;
    // A header of three bytes (its size, 9: the integer 1, 17: text of 2 bytes), then "ab".
    ASSERT_TRUE(DecodeRecord(std::string("\x03\x09\x11"
                                         "ab",
                                         5),
                             record));
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[0].type, Type::Integer);
    // The value comes from the serial type alone; type 9 takes no bytes from the body.
    EXPECT_EQ(record[0].integer, 1);
    EXPECT_EQ(record[1].type, Type::Text);
    EXPECT_EQ(record[1].bytes, "ab");
    // Type 19 means (19 - 13) / 2 = 3 bytes of text, but two follow.
    EXPECT_FALSE(DecodeRecord(std::string("\x03\x09\x13"
                                          "ab",
                                          5),
                              record))
        << "body too short";
    // Type 15 means one byte of text, so the "b" is left over.
    EXPECT_FALSE(DecodeRecord(std::string("\x03\x09\x0f"
                                          "ab",
                                          5),
                              record))
        << "bytes left over";
    EXPECT_FALSE(DecodeRecord(std::string("\x02\x0a", 2), record)) << "a reserved serial type";
    // The header claims nine bytes, but the whole input has two.
    EXPECT_FALSE(DecodeRecord(std::string("\x09\x01", 2), record)) << "header longer than all";
    EXPECT_FALSE(DecodeRecord("", record));
}

}  // namespace
}  // namespace engine
