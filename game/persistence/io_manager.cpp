/*
 * Stores each save as JSON text wrapped in an nrbf root string, one file per save name. Writing,
 * reading and deleting first resolve the name through SavePath, which checks the folder and then
 * the name, so a refused name touches no file. Failures go through Fail, which logs them and
 * builds the error that Save and Load return. The object keeps no state of its own; the paths are
 * worked out again on each call.
 */
#include "game/persistence/io_manager.h"

#include <fstream>
#include <system_error>

#include "engine/io/join_inside.h"
#include "engine/io/paths.h"
#include "engine/io/read_file.h"
#include "engine/io/write_file.h"

namespace fs = std::filesystem;

fs::path IOManager::SaveDirectory() {
    return engine::Paths::DataDir() / "Scriptables";
}

bool IOManager::IsSaveDirectory(const std::string&) const {
    std::error_code ec;
    return fs::is_directory(SaveDirectory(), ec);
}

namespace {

// Why the save folder may not be used, or "" when it really lies inside the data folder: a link
// there leading elsewhere would put saves, and their deletes, outside.
std::string SaveFolderProblem() {
    auto below = engine::CheckBelow(IOManager::SaveDirectory(), engine::Paths::DataDir());
    return below ? std::string() : "the save folder: " + below.Error().message;
}

}  // namespace

// The folder is checked before the name, because a name that stays inside the save folder proves
// nothing if that folder itself resolves elsewhere.
engine::Result<fs::path, engine::PathError> IOManager::SavePath(const std::string& saveName) {
    if (std::string problem = SaveFolderProblem(); !problem.empty())
        return engine::PathError{problem};
    return engine::JoinInside(SaveDirectory(), saveName);
}

// Returns nothing, so callers learn of a missing folder from the file operation that follows. The
// folder problem is tested first so that no directories are created through a link leading
// outside.
void IOManager::CheckDirectory(const std::string&) const {
    if (std::string problem = SaveFolderProblem(); !problem.empty()) {
        engine::Log::Error("cannot use the save folder: {}", problem);
        return;
    }
    std::error_code ec;
    if (!fs::is_directory(SaveDirectory(), ec)) fs::create_directories(SaveDirectory(), ec);
    if (ec)
        engine::Log::Error("cannot create the save folder {}: {}", SaveDirectory().string(),
                           ec.message());
}

engine::Result<void, engine::LoadError> IOManager::Fail(const std::string& saveName,
                                                        const std::string& what) {
    std::string message = "save '" + saveName + "': " + what;
    engine::Log::Error(message);
    return engine::LoadError{message, {}};
}

engine::Result<void, engine::LoadError> IOManager::WriteText(const std::string& saveName,
                                                             const std::string& text) {
    auto path = SavePath(saveName);
    if (!path) return Fail(saveName, path.Error().message);
    CheckDirectory();
    // A crash while saving keeps one whole save.
    auto written = engine::WriteFileAtomically(*path, engine::nrbf::EncodeRootString(text));
    if (!written) return Fail(saveName, written.Error().message);
    return {};
}

// Success has two outcomes: a JSON object in `out`, or null when the file does not exist. Load
// relies on that difference to leave its target untouched.
engine::Result<void, engine::LoadError> IOManager::ReadJson(const std::string& saveName,
                                                            nlohmann::json& out) {
    out = nullptr;
    auto path = SavePath(saveName);
    if (!path) return Fail(saveName, path.Error().message);
    CheckDirectory();
    std::error_code ec;
    if (!fs::is_regular_file(*path, ec)) {
        engine::Log::Warning(kMissingSave);
        return {};
    }
    auto bytes = engine::ReadWholeFile(*path);
    if (!bytes) return Fail(saveName, bytes.Error().message);
    std::vector<uint8_t> raw(bytes->begin(), bytes->end());
    auto text = engine::nrbf::DecodeRootString(raw);
    if (!text) return Fail(saveName, path->string() + ": " + text.Error().message);
    // The false argument turns parse exceptions off, so malformed text arrives as a discarded
    // value. Valid JSON such as `null` or `[1]` is refused too, which keeps null free to mean a
    // missing save.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return Fail(saveName, path->string() + ": the saved text is not a JSON object");
    out = std::move(json);
    return {};
}

void IOManager::Delete(const std::string& saveName) {
    auto path = SavePath(saveName);
    if (!path) {
        // Called for its log line only; Delete has no result to pass the error on.
        Fail(saveName, path.Error().message);
        return;
    }
    std::error_code ec;
    if (!fs::is_regular_file(*path, ec)) {
        engine::Log::Warning(kMissingSave);
        return;
    }
    fs::remove(*path, ec);
    if (ec) engine::Log::Error("cannot delete {}: {}", path->string(), ec.message());
}
