#pragma once
// Reads the records kept in the cells of an SQLite index b-tree page (the layout of a table
// without row ids) straight from its bytes, following overflow pages, for a file SQLite itself
// refuses to read.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SqliteFilePages;

struct RecordValue {
    enum class Type { Null, Integer, Real, Text, Blob };
    Type type = Type::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string bytes;  // text or blob
};
using Record = std::vector<RecordValue>;

// Decodes one record: its header of serial types, then the values. False when the bytes are
// not exactly one record.
bool DecodeRecord(std::string_view payload, Record& out);

struct PageRecords {
    bool indexPage = false;  // the page is an index b-tree page, interior or leaf
    std::vector<Record> records;
    int brokenCells = 0;  // cells whose bytes, or overflow pages, are not all there
};

// The records of page `number`; an interior page's cells hold records of their own.
PageRecords IndexPageRecords(const SqliteFilePages& pages, std::uint32_t number);

}  // namespace engine
