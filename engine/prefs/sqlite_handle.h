#pragma once
// Owning handles for SQLite connections and statements; sqlite3.h stays out of this header.
#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::sqlite {

struct DbCloser {
    void operator()(sqlite3* db) const;
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
};

using Db = std::unique_ptr<sqlite3, DbCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Null when the text does not compile; ErrorText(db) then says why.
Statement Prepare(sqlite3* db, const char* sql);
// Runs statements that return no rows we need; false on the first failure.
bool Execute(sqlite3* db, const char* sql);
// The connection's latest error message.
std::string ErrorText(sqlite3* db);

// Opens `file` with SQLite's open flags, extended result codes on and the busy wait set; null
// with `error` filled when it cannot be opened.
Db Open(const std::filesystem::path& file, int flags, int busyTimeoutMs, std::string& error);
// The same file as a URI that tells SQLite the file never changes: no locks and no journal
// files, for reading a store in a folder where none can be made.
Db OpenImmutable(const std::filesystem::path& file, std::string& error);
// Closing will then leave a write-ahead journal as it is instead of copying it into the file.
void KeepJournalOnClose(sqlite3* db);

}  // namespace engine::sqlite
