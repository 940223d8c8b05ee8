#pragma once
// Small helpers for the preference store tests: a scratch folder and a raw look at a store file.
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "engine/prefs/open_preference_store.h"

namespace engine::test {

// A fresh folder under the system's temp folder, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "cleave-prefs-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string RandomBytes(std::size_t count) {
    std::mt19937 generator(12345);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(generator() & 0xff);
    return bytes;
}

// A plain SQLite connection, for looking at a store file from outside the store.
class RawDb {
public:
    // Read-only leaves a write-ahead journal as it is: closing does not checkpoint it.
    explicit RawDb(const std::filesystem::path& file, bool readOnly = false) {
        int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }
    ~RawDb() { sqlite3_close(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    bool IsOpen() const { return db_ != nullptr; }
    sqlite3* Handle() const { return db_; }

    bool Execute(const std::string& sql) const {
        return db_ && sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    // The first column of the first row as text; nullopt when there is no row or on error.
    std::optional<std::string> QueryText(const std::string& sql) const {
        sqlite3_stmt* statement = nullptr;
        if (!db_ || sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            return std::nullopt;
        }
        std::optional<std::string> result;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(statement, 0);
            result = text ? std::string(reinterpret_cast<const char*>(text),
                                        sqlite3_column_bytes(statement, 0))
                          : std::string("NULL");
        }
        sqlite3_finalize(statement);
        return result;
    }

private:
    sqlite3* db_ = nullptr;
};

// Text values by key, as a store made by MakeTextStore holds them.
using TextRows = std::map<std::string, std::string>;

// A closed store at `dir`/prefs.sqlite of `count` text values of about `size` bytes each,
// vacuumed so the file holds no stale bytes: every row's bytes are where its page is.
inline TextRows MakeTextStore(const std::filesystem::path& dir, int count, int size = 100) {
    TextRows rows;
    {
        PrefsOpenResult opened = OpenPreferenceStore(dir);
        for (int i = 0; i < count; ++i) {
            char key[32];
            std::snprintf(key, sizeof key, "key%04d", i);
            std::string text = "value of " + std::string(key) + " ";
            text.resize(static_cast<std::size_t>(size), static_cast<char>('a' + i % 26));
            opened.store->SetString(key, text);
            rows[key] = text;
        }
    }
    RawDb(dir / "prefs.sqlite").Execute("VACUUM");
    return rows;
}

// The rows whose bytes are still whole somewhere in `bytes`: what any reader could still get.
// A text row's record body is its key, the kind (3, one byte) and its text, side by side.
inline TextRows WholeRows(const std::string& bytes, const TextRows& rows) {
    TextRows whole;
    for (const auto& [key, text] : rows) {
        if (bytes.find(key + '\x03' + text) != std::string::npos) whole[key] = text;
    }
    return whole;
}

}  // namespace engine::test
