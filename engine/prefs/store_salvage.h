#pragma once
// Reads every row that can still be read out of a damaged store, and writes rows into a new
// store file. The damaged file is only read.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/stored_row.h"

namespace engine {

struct SalvageResult {
    std::vector<StoredRow> rows;  // in key order, each key once
    // The table was read from end to end: nothing in it was lost.
    bool wholeTable = false;
    // When not whole: what could not be read, for the log (empty for another program's file).
    std::string lost;
    int unreadableEntries = 0;  // entries found on the pages whose bytes are not all there
    int missingPages = 0;       // pages the file should hold but does not
    int conflicting = 0;        // keys found twice with different values
};

// Reads the table through SQLite from both ends, as far as it goes from each; when that does
// not reach every row, also reads the rows out of every page still in the file and its
// journal. Rows are taken only from a file stamped with this store's schema version (or whose
// header is gone); another program's database yields none.
SalvageResult SalvageStore(const std::filesystem::path& file);

// Creates a new store at `file` holding `rows` as they are, in one transaction; false with
// `error` filled. `file` must not exist.
bool WriteStoreFile(const std::filesystem::path& file, const std::vector<StoredRow>& rows,
                    std::string& error);

}  // namespace engine
