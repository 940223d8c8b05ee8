#pragma once
// The layout of the store file, and the test of whether a file holds one.
#include <string>

struct sqlite3;

namespace engine {

// Stamped in the file's user_version; a file with another number is not ours to read.
inline constexpr int kPrefsSchemaVersion = 1;

enum class PrefsFileState {
    Valid,       // our table, our version, pages intact
    Blank,       // an empty database: a new store
    NotAStore,   // another kind of file, or a damaged one: its rows saved, then moved aside
    Newer,       // stamped by a later build: only that build may read or change it
    Unreadable,  // could not be read just now (locked, read-only, I/O error): to be left alone
};

struct PrefsFileCheck {
    PrefsFileState state = PrefsFileState::Valid;
    std::string reason;  // what is wrong; empty for Valid and Blank
    int code = 0;        // SQLite's result code when reading failed
    int version = 0;     // the stamped schema version, when it could be read
};

// Looks at the open file without writing to it. Every page is checked (integrity_check), so
// damage anywhere in the file is found, not only in the pages a read happens to touch.
PrefsFileCheck InspectPrefsFile(sqlite3* db);

// Makes the table and stamps the version in one transaction; false with `error` filled.
bool CreatePrefsSchema(sqlite3* db, std::string& error);

}  // namespace engine
