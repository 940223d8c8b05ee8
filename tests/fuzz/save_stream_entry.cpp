/*
 * Uses the bytes in three ways: as an encoded string stream, as a save file, and as raw text
 * inside an object to be saved. The entry point runs these in that order and returns the first
 * problem. They share one session whose engine, scratch data folder and save service last for the
 * whole run, so files of earlier inputs remain and each check writes its slot before it reads it.
 */
#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/io/nrbf.h"
#include "engine/io/paths.h"
#include "engine/io/read_file.h"
#include "game/persistence/io_manager.h"
#include "tests/fuzz/fuzz_entries.h"
#include "tests/support/scratch_dir.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// A saved object with a field of every kind the save service knows.
struct Everything {
    // None of the defaults is zero or empty, so a refused load that cleared a field shows up in
    // the comparison.
    int count = 7;
    float speed = 1.5f;
    bool flag = true;
    std::string name = "kept";
    std::vector<int> levels{1, 2};
    std::vector<float> weights{0.5f};
    std::vector<std::string> tags{"a"};

    void SaveFields(::SaveFields& f) {
        f.Field("count", count);
        f.Field("speed", speed);
        f.Field("flag", flag);
        f.Field("name", name);
        f.Field("levels", levels);
        f.Field("weights", weights);
        f.Field("tags", tags);
    }
    // The defaulted comparison takes in a new member by itself, but SaveFields does not: a field
    // missing there would not be saved.
    bool operator==(const Everything&) const = default;
};

// One engine, data folder and save service for the whole run: making them per input would
// cost more than the input itself.
class Session {
public:
    // The members dir_ and engine_ exist before this body runs. The data folder is set before the
    // save service makes its directory, so that the saves land in the scratch folder.
    Session() {
        engine::Log::SetEcho(false);
        engine::Paths::SetDataDir(dir_.Path());
        io_ = engine::GameObject::Create("IO")->AddComponent<IOManager>();
        io_->CheckDirectory();
    }
    IOManager& io() { return *io_; }
    fs::path File(const std::string& name) const { return IOManager::SaveDirectory() / name; }

private:
    // Members are destroyed in reverse order, so the engine goes before the folder its save
    // service writes to.
    engine::testing::ScratchDir dir_;
    engine::Engine engine_;
    IOManager* io_ = nullptr;
};

Session& TheSession() {
    static Session session;
    return session;
}

// A file that cannot be read gives "", so a save that has vanished counts as changed when the
// expected bytes are not empty.
std::string Bytes(const fs::path& file) {
    auto bytes = engine::ReadWholeFile(file);
    return bytes ? *bytes : std::string();
}

bool OneLine(const std::string& text) {
    return !text.empty() && text.find('\n') == std::string::npos;
}

std::string CheckStream(const std::vector<std::uint8_t>& bytes) {
    auto text = engine::nrbf::DecodeRootString(bytes);
    if (!text) {
        if (!OneLine(text.Error().message)) return "a refused stream gave no one-line reason";
        return "";
    }
    // The encoding wraps the string in records of its own, so a string as long as its stream
    // cannot have come from it.
    if (text->size() >= bytes.size()) return "the root string is longer than its stream";
    // The texts are compared and not the bytes, so the input need not match the encoder's own
    // output.
    auto again = engine::nrbf::DecodeRootString(engine::nrbf::EncodeRootString(*text));
    if (!again || *again != *text) return "a decoded string does not survive encoding";
    return "";
}

// A refused load changes neither the object nor the file; an accepted one survives a save.
std::string CheckLoad(Session& s, const std::string& bytes) {
    const std::string slot = "slot";
    // The temporary stream closes at the end of this statement, so Load finds the complete file.
    std::ofstream(s.File(slot), std::ios::binary | std::ios::trunc) << bytes;
    Everything target;
    const Everything before = target;
    auto loaded = s.io().Load(slot, target);
    if (!loaded) {
        if (!(target == before)) return "a refused load changed the object";
        if (Bytes(s.File(slot)) != bytes) return "a refused load changed the file";
        const std::string& message = loaded.Error().message;
        if (!OneLine(message) || message.find(slot) == std::string::npos)
            return "a refused load did not name the save in one line: " + message;
        return "";
    }
    auto saved = s.io().Save("again", target);
    if (!saved) return "a loaded object cannot be saved: " + saved.Error().message;
    Everything back;
    // Without this, a load that reported success but left the object alone would go unnoticed
    // whenever target holds the defaults.
    back.count = -1;
    auto reloaded = s.io().Load("again", back);
    if (!reloaded) return "a loaded object, saved, does not load: " + reloaded.Error().message;
    if (!(back == target)) return "a loaded object, saved and loaded, is not the same";
    return "";
}

// Text fields hold whatever bytes the game put in them; a save of any of them either works
// and reads back, or is refused and keeps the earlier save.
std::string CheckRawText(Session& s, const std::string& bytes) {
    const std::string slot = "raw";
    Everything earlier;
    // Replaces what an earlier input left in this slot, so the file to be kept is a known one.
    if (!s.io().Save(slot, earlier)) return "a plain object cannot be saved";
    const std::string earlierFile = Bytes(s.File(slot));
    Everything odd;
    odd.name = bytes;
    // The empty second tag shows whether a list keeps its empty strings.
    odd.tags = {bytes, ""};
    auto saved = s.io().Save(slot, odd);
    if (!saved) {
        if (!OneLine(saved.Error().message)) return "a refused save gave no one-line reason";
        if (Bytes(s.File(slot)) != earlierFile) return "a refused save changed the earlier save";
        return "";
    }
    Everything back;
    auto loaded = s.io().Load(slot, back);
    if (!loaded) return "a saved text does not load: " + loaded.Error().message;
    if (!(back == odd)) return "a saved text does not read back the same";
    return "";
}

}  // namespace

std::string SaveStream(const std::uint8_t* data, std::size_t size) {
    Session& session = TheSession();
    // The decoder takes bytes and the other two checks take a string. Both are built with the
    // size, so zero bytes inside the input are kept.
    const std::vector<std::uint8_t> bytes(data, data + size);
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        std::string problem = CheckStream(bytes);
        if (problem.empty()) problem = CheckLoad(session, text);
        if (problem.empty()) problem = CheckRawText(session, text);
        return problem;
    } catch (const std::exception& e) {
        return fmt::format("an exception escaped: {}", e.what());
    }
}

}  // namespace fuzz
