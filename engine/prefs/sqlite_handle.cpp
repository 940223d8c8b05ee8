#include "engine/prefs/sqlite_handle.h"

#include <sqlite3.h>

#include "engine/io/one_line.h"

namespace engine::sqlite {

void DbCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return nullptr;
    }
    return Statement(raw);
}

bool Execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string ErrorText(sqlite3* db) {
    const char* text = db ? sqlite3_errmsg(db) : nullptr;
    // SQLite quotes names out of the file, which may hold line breaks.
    return text ? OnOneLine(text) : "out of memory";
}

}  // namespace engine::sqlite
