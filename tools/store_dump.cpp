// Prints a preference store for scripts: its integrity check, then every key with its value,
// one "key=value" line each in key order. Opens the file read-only, so it may run beside the
// game; --read-write first finishes what a killed writer left (rolls back its journal or takes
// in its write-ahead journal), as the game's next start does, and is for a copy of the folder.
// Exit status 0 when the file opens and passes the check, 1 otherwise.
//   store_dump [--read-write] DATA_DIR | FILE
#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr sqlite3_int64 kFloatKind = 2;  // the store's kind column: 1 int, 2 float, 3 text

std::string Text(sqlite3_stmt* row, int column) {
    const unsigned char* text = sqlite3_column_text(row, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

int main(int argc, char** argv) {
    const bool readWrite = argc == 3 && std::string(argv[1]) == "--read-write";
    if (argc != 2 && !readWrite) {
        std::fprintf(stderr, "usage: store_dump [--read-write] DATA_DIR | FILE\n");
        return 2;
    }
    std::filesystem::path file = argv[argc - 1];
    if (std::filesystem::is_directory(file)) file /= "prefs.sqlite";
    if (!std::filesystem::exists(file)) {
        std::fprintf(stderr, "store_dump: %s: no such file\n", file.c_str());
        return 1;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, readWrite ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY,
                        nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "store_dump: %s: %s\n", file.c_str(), sqlite3_errmsg(db));
        sqlite3_close(db);
        return 1;
    }
    int status = 0;
    sqlite3_stmt* check = nullptr;
    std::string verdict = "no answer";
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW)
        verdict = Text(check, 0);
    else
        verdict = sqlite3_errmsg(db);
    sqlite3_finalize(check);
    std::printf("integrity=%s\n", verdict.c_str());
    if (verdict != "ok") status = 1;

    sqlite3_stmt* rows = nullptr;
    const char* query =
        "SELECT key, kind, int_value, real_value, text_value FROM prefs ORDER BY key";
    if (sqlite3_prepare_v2(db, query, -1, &rows, nullptr) != SQLITE_OK) {
        // An empty database is what the game takes for a new store: it holds no keys.
        sqlite3_stmt* tables = nullptr;
        const bool blank = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_schema", -1, &tables,
                                              nullptr) == SQLITE_OK &&
                           sqlite3_step(tables) == SQLITE_ROW && sqlite3_column_int(tables, 0) == 0;
        sqlite3_finalize(tables);
        if (!blank) {
            std::fprintf(stderr, "store_dump: %s: %s\n", file.c_str(), sqlite3_errmsg(db));
            status = 1;
        }
    } else {
        while (sqlite3_step(rows) == SQLITE_ROW) {
            std::string value;
            const sqlite3_int64 kind = sqlite3_column_int64(rows, 1);
            const bool hasInt = sqlite3_column_type(rows, 2) == SQLITE_INTEGER;
            char number[32];
            if (kind == kFloatKind) {
                // Floats keep their exact bits in the integer column, the number beside them.
                const double v = hasInt ? std::bit_cast<float>(static_cast<std::uint32_t>(
                                              sqlite3_column_int64(rows, 2)))
                                        : sqlite3_column_double(rows, 3);
                std::snprintf(number, sizeof number, "%.9g", v);
                value = number;
            } else if (hasInt) {
                value = std::to_string(sqlite3_column_int64(rows, 2));
            } else {
                value = Text(rows, 4);
            }
            std::printf("%s=%s\n", Text(rows, 0).c_str(), value.c_str());
        }
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return status;
}
