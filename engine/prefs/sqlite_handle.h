#pragma once
// Owning handles for SQLite connections and statements; sqlite3.h stays out of this header.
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

}  // namespace engine::sqlite
