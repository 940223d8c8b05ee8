/*
 * Writes and reads a byte stream that holds one string between a header record and an end record.
 * The encoder appends the fields to a growing vector; the decoder takes them in the same order
 * through a bounds-checked cursor and stops at the first mismatch with an error. Both sides must
 * change together, since the decoder skips no record it does not expect.
 */
#include "engine/io/nrbf.h"

#include <fmt/format.h>

namespace engine::nrbf {
namespace {

constexpr uint8_t kHeader = 0x00;
constexpr uint8_t kObjectString = 0x06;
constexpr uint8_t kMessageEnd = 0x0B;

// Shifts an unsigned copy so the low byte goes out first whatever the host byte order: 1 becomes
// 01 00 00 00 and -1 becomes FF FF FF FF.
void PutInt32(std::vector<uint8_t>& out, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

// pos_ must stay at or below the buffer size, or the subtractions here would wrap. The vector is
// held by reference and must outlive the cursor.
class Cursor {
public:
    explicit Cursor(const std::vector<uint8_t>& b) : b_(b) {}
    bool Byte(uint8_t& v) {
        if (pos_ >= b_.size()) return false;
        v = b_[pos_++];
        return true;
    }
    bool Int32(int32_t& v) {
        if (b_.size() - pos_ < 4) return false;
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(b_[pos_ + i]) << (8 * i);
        pos_ += 4;
        v = static_cast<int32_t>(u);
        return true;
    }
    size_t Remaining() const { return b_.size() - pos_; }
    size_t Position() const { return pos_; }
    const uint8_t* Here() const { return b_.data() + pos_; }
    // Makes no bounds check, so the caller compares n with Remaining() first.
    void Skip(size_t n) { pos_ += n; }

private:
    const std::vector<uint8_t>& b_;
    size_t pos_ = 0;
};

LoadError Bad(std::string what) {
    return LoadError{"not a save stream: " + what, {}};
}

}  // namespace

std::vector<uint8_t> EncodeRootString(std::string_view text) {
    std::vector<uint8_t> out;
    out.reserve(text.size() + 32);
    out.push_back(kHeader);
    PutInt32(out, 1);   // root object id
    PutInt32(out, -1);  // header id
    PutInt32(out, 1);   // major version
    PutInt32(out, 0);   // minor version
    out.push_back(kObjectString);
    PutInt32(out, 1);  // object id
    uint32_t n = static_cast<uint32_t>(text.size());
    // Seven bits per byte, low group first, with the high bit set while more follow: 300 becomes
    // AC 02. The do-while still writes one 00 byte for an empty text.
    do {
        uint8_t b = n & 0x7F;
        n >>= 7;
        if (n) b |= 0x80;
        out.push_back(b);
    } while (n);
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(kMessageEnd);
    return out;
}

Result<std::string, LoadError> DecodeRootString(const std::vector<uint8_t>& bytes) {
    Cursor c(bytes);
    uint8_t record = 0;
    int32_t rootId = 0, headerId = 0, major = 0, minor = 0;
    if (!c.Byte(record)) return Bad("empty");
    if (record != kHeader)
        return Bad(fmt::format("starts with record type {}, not a header", record));
    if (!c.Int32(rootId) || !c.Int32(headerId) || !c.Int32(major) || !c.Int32(minor))
        return Bad("truncated header");
    if (major != 1 || minor != 0) return Bad(fmt::format("version {}.{}", major, minor));
    if (!c.Byte(record)) return Bad("no root record");
    if (record != kObjectString)
        return Bad(fmt::format("root record type {} is not a string", record));
    int32_t objectId = 0;
    if (!c.Int32(objectId)) return Bad("truncated string record");
    if (objectId != rootId) return Bad("the string is not the root object");
    uint32_t length = 0;
    for (int i = 0;; ++i) {
        uint8_t b = 0;
        // Five groups already cover 32 bits; a sixth would shift by 35, past the width of the
        // type.
        if (i == 5 || !c.Byte(b)) return Bad("bad string length");
        length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
        if (!(b & 0x80)) break;
    }
    // Must come before the string is built, which reads length bytes straight from the buffer.
    if (length > 0x7FFFFFFFu || length > c.Remaining()) return Bad("string longer than the file");
    std::string text(reinterpret_cast<const char*>(c.Here()), length);
    c.Skip(length);
    if (!c.Byte(record) || record != kMessageEnd) return Bad("no end record");
    if (c.Remaining() != 0) return Bad("bytes after the end record");
    return text;
}

}  // namespace engine::nrbf
