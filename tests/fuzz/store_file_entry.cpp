/*
 * Feeds arbitrary bytes to the preference store as its file on disk and returns a sentence for the
 * first broken promise, or an empty string when all hold. StoreFile writes the input into an
 * emptied folder, opens the store there and checks the file against the status that came back.
 * Unless the store was refused, CheckUsable then writes, reads back, deletes and saves. One
 * Session, shared by all runs in the process, owns the scratch directory, so a run clears its
 * folder before it writes.
 */
#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/io/read_file.h"
#include "engine/prefs/open_preference_store.h"
#include "tests/fuzz/fuzz_entries.h"
#include "tests/support/scratch_dir.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

class Session {
public:
    Session() { engine::Log::SetEcho(false); }
    // A subfolder, so that a run can remove it whole and leave the scratch directory itself
    // standing.
    fs::path Folder() const { return dir_.Path() / "data"; }

private:
    engine::testing::ScratchDir dir_;
};

// Built on the first call and kept until the process ends, so the directory is not made anew for
// every input.
Session& TheSession() {
    static Session session;
    return session;
}

// A failed read gives a marker text, so the callers' comparison with the input needs no separate
// failure path.
std::string Bytes(const fs::path& file) {
    auto bytes = engine::ReadWholeFile(file);
    return bytes ? *bytes : std::string("<unreadable>");
}

// Whatever the file held, the store that opens keeps what is written to it from then on.
std::string CheckUsable(engine::PreferenceStore& store) {
    // The keys the game reads most, in every kind, as the file may hold any of them.
    for (const char* key : {"PlayerLvl", "ResourceAmountBill", "TargetBlockLevel"}) {
        (void)store.GetInt(key, 1);
        (void)store.GetFloat(key, 1.f);
        (void)store.GetString(key, "");
        (void)store.HasKey(key);
    }
    store.SetInt("fuzz.int", -7);
    store.SetFloat("fuzz.float", 2.5f);
    // The length counts 4 + 1 + 5 + 1 + 8 = 19 bytes. Without it the string would end at the zero
    // byte, and the text after it would go untested.
    const std::string text("line\nbreak\0and more", 19);
    store.SetString("fuzz.text", text);
    if (store.GetInt("fuzz.int", 0) != -7) return "a written int does not read back";
    // 2.5 has an exact binary form, so an exact comparison is fair.
    if (store.GetFloat("fuzz.float", 0.f) != 2.5f) return "a written float does not read back";
    if (store.GetString("fuzz.text", "") != text) return "a written text does not read back";
    store.DeleteKey("fuzz.int");
    if (store.HasKey("fuzz.int")) return "a deleted key is still there";
    (void)store.Save();
    return "";
}

}  // namespace

std::string StoreFile(const std::uint8_t* data, std::size_t size) {
    const fs::path folder = TheSession().Folder();
    const std::string input(reinterpret_cast<const char*>(data), size);
    try {
        std::error_code ignored;
        // A failure to clear is ignored here, whereas create_directories throws and ends in the
        // catch below.
        fs::remove_all(folder, ignored);
        fs::create_directories(folder);
        const fs::path file = folder / engine::kPrefsFileName;
        // The unnamed stream closes at the end of this statement, so the bytes are written out
        // before the store opens. Binary mode keeps newline bytes as they are.
        std::ofstream(file, std::ios::binary)
            .write(input.data(), static_cast<std::streamsize>(input.size()));

        engine::PrefsOpenResult opened = engine::OpenPreferenceStore(folder);
        if (!opened.store) return "no store was handed out";
        switch (opened.status) {
            case engine::PrefsStoreStatus::Persistent:
                if (!opened.problem.empty()) return "a store that opened reported a problem";
                break;
            case engine::PrefsStoreStatus::Salvaged:
            case engine::PrefsStoreStatus::Fresh:
                // Nothing is lost: the bad file is kept, byte for byte, beside the new one.
                if (opened.movedAsideTo.empty()) return "a replaced store names no moved file";
                if (Bytes(opened.movedAsideTo) != input)
                    return "the file moved aside is not the file that was there";
                if (opened.problem.empty() || opened.problem.find('\n') != std::string::npos)
                    return "a replacement gave no one-line reason: " + opened.problem;
                break;
            case engine::PrefsStoreStatus::Refused:
                // A later build's store is left exactly as it is and not played on.
                if (Bytes(file) != input) return "a refused file was changed";
                if (opened.problem.empty() || opened.problem.find('\n') != std::string::npos)
                    return "a refusal gave no one-line reason: " + opened.problem;
                // Leaves before CheckUsable: a refused store is not written to.
                return "";
            case engine::PrefsStoreStatus::ReadOnly:
            case engine::PrefsStoreStatus::DiskFull:
            case engine::PrefsStoreStatus::MemoryOnly:
                // The file must be untouched, yet the store handed out must still work, so these
                // cases go on to CheckUsable.
                if (Bytes(file) != input) return "a file that could not be used was changed";
                if (opened.problem.empty()) return "a store in memory gave no reason";
                break;
        }
        return CheckUsable(*opened.store);
    } catch (const std::exception& e) {
        return fmt::format("an exception escaped: {}", e.what());
    }
}

}  // namespace fuzz
