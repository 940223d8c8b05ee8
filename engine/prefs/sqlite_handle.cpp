/*
 * Opens connections and compiles statements into owning handles, and turns SQLite's errors into
 * one-line text. OpenImmutable only builds a URI and then goes through Open, so both kinds of
 * connection get the same settings.
 */
#include "engine/prefs/sqlite_handle.h"

#include <sqlite3.h>

#include <fmt/format.h>

#include "engine/io/one_line.h"

namespace engine::sqlite {

void DbCloser::operator()(sqlite3* db) const {
    // With close_v2, a connection closed before its statements lingers until the last one is
    // finalized, so the order of destruction is not critical.
    sqlite3_close_v2(db);
}

void StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    // The persistent flag tells SQLite that the statement will be kept and reused.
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

Db Open(const std::filesystem::path& file, int flags, int busyTimeoutMs, std::string& error) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    // A failed open usually still returns a handle, which holds the message and must be closed, so
    // it is owned before the check.
    Db db(raw);
    if (rc != SQLITE_OK) {
        error = "cannot open: " + ErrorText(raw);
        return nullptr;
    }
    // Callers test for extended codes such as SQLITE_READONLY_DIRECTORY and mask with 0xff for the
    // primary one.
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, busyTimeoutMs);
    return db;
}

Db OpenImmutable(const std::filesystem::path& file, std::string& error) {
    // Every byte that could end or change the path part of a URI is escaped.
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    if (ec) absolute = file;
    std::string uri = "file:";
    for (unsigned char c : absolute.string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '/' || c == '-' || c == '_' || c == '.';
        // For example, "a b?" becomes "a%20b%3F".
        uri += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    uri += "?immutable=1";
    return Open(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, 0, error);
}

void KeepJournalOnClose(sqlite3* db) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

}  // namespace engine::sqlite
