/*
 * Decodes SQLite records from raw page bytes, checking each length and offset before the bytes it
 * covers are used. IndexPageRecords walks a page's cell pointers and hands each cell to
 * CellPayload, which joins the local bytes with the overflow chain; DecodeRecord then turns the
 * joined payload into values. Failures are kept to one cell where possible: a bad cell adds to
 * brokenCells and the walk goes on to the next. Varint moves the caller's offset along, so
 * successive reads continue where the last one ended.
 */
#include "engine/prefs/btree_records.h"

#include <bit>
#include <optional>

#include "engine/prefs/sqlite_file_pages.h"

namespace engine {
namespace {

constexpr unsigned char kIndexInterior = 2;
constexpr unsigned char kIndexLeaf = 10;
constexpr std::uint64_t kMaxPayload = 1u << 30;

unsigned Byte(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

// SQLite's variable-length integer: up to nine bytes, big-endian, seven bits each but the last.
std::optional<std::uint64_t> Varint(std::string_view bytes, std::size_t& at) {
    std::uint64_t value = 0;
    for (int i = 0; i < 9; ++i) {
        if (at >= bytes.size()) return std::nullopt;
        const unsigned b = Byte(bytes, at++);
        // The ninth byte gives all eight of its bits, so 8 * 7 + 8 fills the 64 bits exactly and
        // its top bit is not a continuation mark.
        if (i == 8) return (value << 8) | b;
        value = (value << 7) | (b & 0x7f);
        if ((b & 0x80) == 0) return value;
    }
    return value;
}

std::uint32_t Big(std::string_view bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i) value = (value << 8) | Byte(bytes, at + i);
    return value;
}

// The bytes a value of `serialType` takes in the record body; nullopt for the reserved types.
std::optional<std::uint64_t> ValueSize(std::uint64_t serialType) {
    constexpr std::uint64_t kSizes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (serialType < 10) return kSizes[serialType];
    if (serialType < 12) return std::nullopt;
    return (serialType - 12) / 2;
}

// Expects `body` to be exactly ValueSize(serialType) bytes and the type not to be reserved;
// DecodeRecord checks both first.
RecordValue DecodeValue(std::uint64_t serialType, std::string_view body) {
    RecordValue v;
    if (serialType == 0) return v;
    if (serialType == 8 || serialType == 9) {
        v.type = RecordValue::Type::Integer;
        v.integer = serialType == 9 ? 1 : 0;
    } else if (serialType <= 6) {
        v.type = RecordValue::Type::Integer;
        std::uint64_t raw = 0;
        for (unsigned char c : body) raw = (raw << 8) | c;
        const unsigned bits = static_cast<unsigned>(body.size()) * 8;
        // Copies the sign bit upwards: the single byte 0xFE becomes 0xFFFFFFFFFFFFFFFE, which is
        // -2. Eight-byte values skip this, as shifting a 64-bit number by 64 is undefined.
        if (bits < 64 && (raw >> (bits - 1)) != 0) raw |= ~std::uint64_t{0} << bits;  // sign
        v.integer = static_cast<std::int64_t>(raw);
    } else if (serialType == 7) {
        v.type = RecordValue::Type::Real;
        std::uint64_t raw = 0;
        for (unsigned char c : body) raw = (raw << 8) | c;
        v.real = std::bit_cast<double>(raw);
    } else {
        v.type = serialType % 2 == 0 ? RecordValue::Type::Blob : RecordValue::Type::Text;
        v.bytes.assign(body);
    }
    return v;
}

// Local bytes of a cell's payload on an index page before its overflow chain.
std::uint64_t LocalSize(std::uint64_t payload, std::uint32_t usable) {
    const std::uint64_t most = (std::uint64_t{usable} - 12) * 64 / 255 - 23;
    if (payload <= most) return payload;
    const std::uint64_t least = (std::uint64_t{usable} - 12) * 32 / 255 - 23;
    const std::uint64_t k = least + (payload - least) % (usable - 4);
    return k <= most ? k : least;
}

// The whole payload of the cell at `at`, its overflow pages included; nullopt when any of it
// is missing.
std::optional<std::string> CellPayload(const SqliteFilePages& pages, std::string_view page,
                                       std::size_t at) {
    const std::uint32_t usable = pages.UsableSize();
    const std::optional<std::uint64_t> size = Varint(page, at);
    if (!size || *size > kMaxPayload) return std::nullopt;
    const std::uint64_t local = LocalSize(*size, usable);
    const bool overflows = local < *size;
    // An overflowing cell has the four-byte number of its first overflow page right after the
    // local bytes, so that must fit too.
    if (at + local + (overflows ? 4 : 0) > std::min<std::size_t>(page.size(), usable))
        return std::nullopt;
    std::string payload(page.substr(at, local));
    if (!overflows) return payload;
    std::uint32_t next = Big(page, at + local, 4);
    // Each page at most once: a chain that loops is damage.
    for (std::uint32_t hops = 0; payload.size() < *size; ++hops) {
        // Page number 0 ends a chain, so meeting it while bytes are still owed means the payload
        // is cut short.
        if (next == 0 || hops > pages.PageCount()) return std::nullopt;
        const std::string_view overflow = pages.Page(next);
        // The first four bytes of an overflow page name the next one; the last page may be only
        // partly used.
        const std::size_t take = std::min<std::uint64_t>(usable - 4, *size - payload.size());
        if (overflow.size() < 4 + take) return std::nullopt;
        payload.append(overflow.substr(4, take));
        next = Big(overflow, 0, 4);
    }
    return payload;
}

}  // namespace

// The bytes 03 01 13 05 61 62 63 decode as a 3-byte header with types 1 and 19, then the integer 5
// and the text "abc". On false, `out` may hold the values decoded before the failure.
bool DecodeRecord(std::string_view payload, Record& out) {
    out.clear();
    std::size_t at = 0;
    const std::optional<std::uint64_t> headerSize = Varint(payload, at);
    // The header size counts its own bytes, so a size below `at` is impossible.
    if (!headerSize || *headerSize < at || *headerSize > payload.size()) return false;
    std::vector<std::uint64_t> types;
    while (at < *headerSize) {
        const std::optional<std::uint64_t> type = Varint(payload, at);
        if (!type || !ValueSize(*type)) return false;
        types.push_back(*type);
    }
    // The last type may have run past the header's end into the body.
    if (at != *headerSize) return false;
    std::size_t body = at;
    for (std::uint64_t type : types) {
        const std::uint64_t size = *ValueSize(type);
        // `body` never exceeds the payload's size, so subtracting cannot wrap, while body + size
        // could for a huge claimed size.
        if (size > payload.size() - body) return false;
        out.push_back(DecodeValue(type, payload.substr(body, size)));
        body += size;
    }
    return body == payload.size();
}

PageRecords IndexPageRecords(const SqliteFilePages& pages, std::uint32_t number) {
    PageRecords result;
    const std::string_view page = pages.Page(number);
    // Page 1 begins with the 100-byte file header. The cell offsets on it still count from the
    // start of the page.
    const std::size_t header = number == 1 ? 100 : 0;
    if (page.size() < header + 8) return result;
    const unsigned type = Byte(page, header);
    if (type != kIndexInterior && type != kIndexLeaf) return result;
    result.indexPage = true;
    const std::size_t pointers = header + (type == kIndexInterior ? 12 : 8);
    const std::uint32_t cells = Big(page, header + 3, 2);
    const std::size_t limit = std::min<std::size_t>(page.size(), pages.UsableSize());
    Record record;
    for (std::uint32_t i = 0; i < cells; ++i) {
        const std::size_t slot = pointers + 2 * std::size_t{i};
        if (slot + 2 > limit) {
            // Later slots lie further out still, so the rest are counted at once: stopping at i =
            // 7 of 10 cells adds 3.
            result.brokenCells += static_cast<int>(cells - i);
            break;
        }
        std::size_t at = Big(page, slot, 2);
        if (type == kIndexInterior) at += 4;  // the left child's page number
        // A cell cannot start inside the page header or the pointer array, nor past the usable
        // bytes.
        if (at < pointers + 2 * std::size_t{cells} || at >= limit) {
            ++result.brokenCells;
            continue;
        }
        const std::optional<std::string> payload = CellPayload(pages, page, at);
        if (!payload || !DecodeRecord(*payload, record)) {
            ++result.brokenCells;
            continue;
        }
        // The moved-from record is used again; DecodeRecord clears it before filling it.
        result.records.push_back(std::move(record));
    }
    return result;
}

}  // namespace engine
