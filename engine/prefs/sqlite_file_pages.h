#pragma once
// The pages of an SQLite file as a reader that cannot trust it sees them: the main file with the
// committed frames of its write-ahead journal laid over it, read byte by byte without SQLite, so
// a damaged file yields every page that is still there. Nothing is written.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class SqliteFilePages {
public:
    // A file larger than this is not read: no store grows anywhere near it.
    static constexpr std::size_t kMaxBytes = 64u << 20;

    // Reads `file` and, when there is one, `file`-wal.
    static SqliteFilePages Read(const std::filesystem::path& file);
    static SqliteFilePages FromBytes(std::string main, std::string journal);

    // Page 1 begins with SQLite's header.
    bool HeaderValid() const;
    // The schema version stamped in the header, when it is valid.
    std::optional<std::int32_t> UserVersion() const;
    std::uint32_t PageSize() const { return pageSize_; }
    // The page size less the bytes the header reserves at the end of each page.
    std::uint32_t UsableSize() const { return usableSize_; }
    // Pages the file (or its journal's last commit) holds, whole or in part.
    std::uint32_t PageCount() const { return pageCount_; }
    // Pages the header (or the journal's last commit) says the database has; 0 when unknown.
    std::uint32_t ExpectedPages() const { return expectedPages_; }
    // Committed journal frames laid over the file.
    int JournalFrames() const { return journalFrames_; }
    // Page `number` (from 1): shorter than the page size when the file ends inside it, empty
    // when it is not there.
    std::string_view Page(std::uint32_t number) const;
    // Bytes of the main file that were read.
    std::size_t FileSize() const { return main_.size(); }
    // The file was larger than kMaxBytes and only its start was read.
    bool ReadInPart() const { return readInPart_; }

private:
    void ReadJournal();

    std::string main_;
    std::string journal_;
    std::unordered_map<std::uint32_t, std::size_t> journalPages_;  // page -> offset in journal_
    std::uint32_t pageSize_ = 4096;
    std::uint32_t usableSize_ = 4096;
    std::uint32_t pageCount_ = 0;
    std::uint32_t expectedPages_ = 0;
    std::uint32_t committedPages_ = 0;  // the database's size at the journal's last commit
    int journalFrames_ = 0;
    bool readInPart_ = false;
};

// What is missing when the file (with its journal) holds less than its header counts, or ends
// inside a page; nullopt when every page is whole, or when the file was too large to be read
// whole. SQLite reads the missing part as zeros and may not notice.
std::optional<std::string> CutShort(const SqliteFilePages& pages);

// The schema version in a file's header, read without SQLite (which would act on a journal
// beside it); nullopt when the file cannot be read or has no valid header.
std::optional<std::int32_t> HeaderUserVersion(const std::filesystem::path& file);

}  // namespace engine
