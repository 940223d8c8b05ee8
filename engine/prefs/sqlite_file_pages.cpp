/*
 * Rebuilds a database's pages from raw bytes, taking the newest committed copy of each page from
 * the write-ahead journal and the rest from the main file. FromBytes settles the page size from
 * the header, lets ReadJournal index the committed frames, and only then derives the counts
 * through Page. That order matters, since the journal can supply both the page size and a newer
 * page 1. CutShort walks the finished result, while HeaderUserVersion looks at the main file's
 * header alone.
 */
#include "engine/prefs/sqlite_file_pages.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {
namespace {

constexpr char kMagic[] = "SQLite format 3";  // with its terminating zero: 16 bytes
constexpr std::size_t kHeaderSize = 100;
constexpr std::uint32_t kJournalMagic = 0x377f0682;  // the low bit chooses the checksum order
constexpr std::uint32_t kJournalVersion = 3007000;
constexpr std::size_t kJournalHeader = 32;
constexpr std::size_t kFrameHeader = 24;

// The caller must make sure that four bytes exist at `at`. Going through unsigned char keeps bytes
// above 0x7f from being sign-extended.
std::uint32_t Big32(std::string_view bytes, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

std::uint32_t Little32(std::string_view bytes, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) |
           p[0];
}

std::uint32_t Big16(std::string_view bytes, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return (std::uint32_t{p[0]} << 8) | p[1];
}

// A power of two shares no bit with the number below it: 4096 & 4095 is 0, but 4608 & 4607 is
// 4096.
bool ValidPageSize(std::uint32_t size) {
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

bool HasHeader(std::string_view page) {
    return page.size() >= kHeaderSize && std::memcmp(page.data(), kMagic, sizeof kMagic) == 0;
}

// The journal's running checksum over `bytes` (a multiple of 8 long), carried on from `sum`.
void Checksum(std::string_view bytes, bool bigEndian, std::array<std::uint32_t, 2>& sum) {
    for (std::size_t i = 0; i + 8 <= bytes.size(); i += 8) {
        const std::uint32_t a = bigEndian ? Big32(bytes, i) : Little32(bytes, i);
        const std::uint32_t b = bigEndian ? Big32(bytes, i + 4) : Little32(bytes, i + 4);
        // The second line uses the sum just updated by the first, so their order matters: from {0,
        // 0}, the words 1 and 2 give {1, 3}. Overflow wraps, as the format expects.
        sum[0] += a + sum[1];
        sum[1] += b + sum[0];
    }
}

// A file that cannot be opened reads as empty, the same as one with no bytes. The buffer is cut
// back to what was really read.
std::string ReadUpTo(const std::filesystem::path& file, std::size_t limit) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::string bytes;
    bytes.resize(limit);
    in.read(bytes.data(), static_cast<std::streamsize>(limit));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

}  // namespace

SqliteFilePages SqliteFilePages::Read(const std::filesystem::path& file) {
    const std::filesystem::path journal(file.native() + "-wal");
    const auto larger = [](const std::filesystem::path& path) {
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(path, ec);
        // A size that cannot be had, as when there is no journal, counts as not larger.
        return !ec && size > kMaxBytes;
    };
    const bool large = larger(file) || larger(journal);
    SqliteFilePages pages = FromBytes(ReadUpTo(file, kMaxBytes), ReadUpTo(journal, kMaxBytes));
    pages.readInPart_ = large;
    return pages;
}

SqliteFilePages SqliteFilePages::FromBytes(std::string main, std::string journal) {
    SqliteFilePages pages;
    pages.main_ = std::move(main);
    pages.journal_ = std::move(journal);
    const std::string_view head = pages.main_;
    if (HasHeader(head)) {
        const std::uint32_t stamped = Big16(head, 16);
        // Two bytes cannot hold 65536, so the format writes it as 1. A size that fails the test
        // leaves the default of 4096 in place.
        const std::uint32_t size = stamped == 1 ? 65536 : stamped;
        if (ValidPageSize(size)) pages.pageSize_ = size;
    }
    pages.ReadJournal();
    const std::string_view first = pages.Page(1);
    const std::uint32_t reserved = HasHeader(first) ? static_cast<unsigned char>(first[20]) : 0;
    // The reserve is taken off each page: 12 reserved bytes in a 4096-byte page leave 4084. Page
    // sizes start at 512, so the subtraction of 480 cannot wrap.
    pages.usableSize_ =
        reserved < pages.pageSize_ - 480 ? pages.pageSize_ - reserved : pages.pageSize_;
    // Rounded up so that a partial last page counts: 10000 bytes in 4096-byte pages make 3.
    const auto inFile =
        static_cast<std::uint32_t>((pages.main_.size() + pages.pageSize_ - 1) / pages.pageSize_);
    std::uint32_t highestFrame = 0;
    for (const auto& [number, offset] : pages.journalPages_)
        highestFrame = std::max(highestFrame, number);
    // The last commit's size wins over the main file's length, which may lag behind until a
    // checkpoint copies the frames over.
    if (pages.committedPages_ > 0) {
        pages.pageCount_ = pages.committedPages_;
        pages.expectedPages_ = pages.committedPages_;
    } else {
        pages.pageCount_ = std::max(inFile, highestFrame);
        // The header's count holds only while its "valid for" stamp equals the change counter.
        if (HasHeader(first) && Big32(first, 92) == Big32(first, 24))
            pages.expectedPages_ = Big32(first, 28);
    }
    return pages;
}

// Any header check that fails returns with no frames indexed, so the main file is then read on its
// own.
void SqliteFilePages::ReadJournal() {
    const std::string_view wal = journal_;
    if (wal.size() < kJournalHeader) return;
    const std::uint32_t magic = Big32(wal, 0);
    if ((magic & ~1u) != kJournalMagic || Big32(wal, 4) != kJournalVersion) return;
    const std::uint32_t size = Big32(wal, 8);
    if (!ValidPageSize(size)) return;
    // A journal written for another page size than the file says belongs to no page here.
    if (HasHeader(main_) && size != pageSize_) return;
    pageSize_ = size;
    const bool bigEndian = (magic & 1u) != 0;
    // The sum runs on from the journal header through each frame in turn, so a frame verifies only
    // if everything before it did.
    std::array<std::uint32_t, 2> sum{0, 0};
    Checksum(wal.substr(0, 24), bigEndian, sum);
    if (sum[0] != Big32(wal, 24) || sum[1] != Big32(wal, 28)) return;
    const std::uint32_t salt1 = Big32(wal, 16), salt2 = Big32(wal, 20);

    // Frames count from the start up to the last commit before the first frame that fails its
    // checksum: a frame torn by a crash, or left from an earlier use of the journal file.
    std::vector<std::pair<std::uint32_t, std::size_t>> pending;
    int framesSeen = 0;
    // With 4096-byte pages, frames start at 32, 4152, 8272 and so on; a last frame that does not
    // fit whole is not looked at.
    for (std::size_t at = kJournalHeader; at + kFrameHeader + size <= wal.size();
         at += kFrameHeader + size) {
        if (Big32(wal, at + 8) != salt1 || Big32(wal, at + 12) != salt2) break;
        // Only the page number and commit size are summed from the frame header, then the page
        // itself; the salts are compared directly above.
        Checksum(wal.substr(at, 8), bigEndian, sum);
        Checksum(wal.substr(at + kFrameHeader, size), bigEndian, sum);
        if (sum[0] != Big32(wal, at + 16) || sum[1] != Big32(wal, at + 20)) break;
        const std::uint32_t number = Big32(wal, at);
        if (number == 0) break;
        pending.emplace_back(number, at + kFrameHeader);
        ++framesSeen;
        if (const std::uint32_t commitSize = Big32(wal, at + 4); commitSize != 0) {
            // Later frames replace earlier ones for the same page. If frames for pages 2, 3 and 2
            // end in a commit of size 5, page 2 comes from the third frame, journalFrames_ is 3
            // and committedPages_ is 5. Frames still pending when the loop ends are dropped.
            for (const auto& [page, offset] : pending) journalPages_[page] = offset;
            pending.clear();
            committedPages_ = commitSize;
            journalFrames_ = framesSeen;
        }
    }
}

// The view points into this object's own buffers, so it must not outlive them. Pages past the
// committed size are treated as gone even if the main file still has bytes there.
std::string_view SqliteFilePages::Page(std::uint32_t number) const {
    if (number == 0) return {};
    if (committedPages_ > 0 && number > committedPages_) return {};
    if (auto it = journalPages_.find(number); it != journalPages_.end())
        return std::string_view(journal_).substr(it->second, pageSize_);
    // Widened before multiplying, so a large page number does not overflow 32 bits.
    const std::size_t start = static_cast<std::size_t>(number - 1) * pageSize_;
    if (start >= main_.size()) return {};
    return std::string_view(main_).substr(start, pageSize_);
}

bool SqliteFilePages::HeaderValid() const {
    return HasHeader(Page(1));
}

std::optional<std::int32_t> SqliteFilePages::UserVersion() const {
    const std::string_view first = Page(1);
    if (!HasHeader(first)) return std::nullopt;
    return static_cast<std::int32_t>(Big32(first, 60));
}

std::optional<std::string> CutShort(const SqliteFilePages& pages) {
    if (pages.ReadInPart()) return std::nullopt;
    if (pages.FileSize() == 0 && pages.JournalFrames() == 0) return std::nullopt;
    // With journal frames present, a ragged end of the main file may be covered by a frame, so the
    // page-by-page test below decides instead.
    if (pages.JournalFrames() == 0 && pages.FileSize() % pages.PageSize() != 0)
        return fmt::format("it ends inside a page: {} bytes is not a whole number of {}-byte pages",
                           pages.FileSize(), pages.PageSize());
    // An unknown count is 0 and skips the loop. If page 4 of 5 is the first one short, the message
    // says 3 of the 5 are held.
    for (std::uint32_t n = 1; n <= pages.ExpectedPages(); ++n) {
        if (pages.Page(n).size() < pages.PageSize())
            return fmt::format("it is cut short: it holds {} of the {} pages it has", n - 1,
                               pages.ExpectedPages());
    }
    return std::nullopt;
}

// A version stamped only in a journal frame is not seen here, so SqlitePreferenceStore::Open
// checks again through InspectPrefsFile.
std::optional<std::int32_t> HeaderUserVersion(const std::filesystem::path& file) {
    const std::string head = ReadUpTo(file, kHeaderSize);
    if (!HasHeader(head)) return std::nullopt;
    return static_cast<std::int32_t>(Big32(head, 60));
}

}  // namespace engine
