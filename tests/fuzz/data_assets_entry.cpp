/*
 * Feeds fuzzed text to the loaders of the game's data assets. The entry point picks a loader by
 * the input's first line or first byte, writes the text to a scratch file with the asset's name
 * and loads it from there. An accepted asset passes if using it throws nothing; a refusal must be
 * one line that starts with the path. The session holding the scratch folder is made on the first
 * input and reused.
 */
#include <fmt/format.h>

#include <array>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/io/paths.h"
#include "game/foundation/game_config.h"
#include "game/foundation/level_setter.h"
#include "game/player/parabolic_projectile.h"
#include "game/progression/items_data.h"
#include "game/progression/power_data.h"
#include "game/progression/resources_data.h"
#include "game/progression/weapon_data.h"
#include "game/services/pool_manager.h"
#include "game/services/sound_table.h"
#include "tests/fuzz/fuzz_entries.h"
#include "tests/support/scratch_dir.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// The loader's message when it refused the file; what it loaded is used a little, as the game
// would, so that values that pass the checks but break their users show up too.
template <class T, class Use>
std::optional<std::string> Refusal(engine::Result<T, engine::LoadError> loaded, Use use) {
    // A value means refused and an empty optional means accepted, the reverse of the loader's own
    // result.
    if (!loaded) return loaded.Error().message;
    use(*loaded);
    return std::nullopt;
}

// The times lie on both sides of the range 0 to 1 as well as in it. The values are dropped, since
// only a crash, an exception or a sanitizer report counts.
void UseCurve(const engine::AnimationCurve& curve) {
    for (float t : {-1.f, 0.f, 0.25f, 0.5f, 1.f, 10.f}) (void)curve.Evaluate(t);
}

struct Loader {
    std::string_view file;
    std::optional<std::string> (*load)(const std::string& path);
};

// The order matters: without a name line, the first byte modulo 9 is the index here, so moving or
// adding an entry changes which loader such inputs reach. A text that starts with '{' (123) gives
// 123 % 9 = 6, which is PowerData.json.
const std::array<Loader, 9> kLoaders{{
    {"GameConfig.json",
     [](const std::string& p) {
         return Refusal(GameConfig::Load(p), [](const GameConfig& c) {
             UseCurve(c.GameSettings.WeaponStats.powerCurve);
             UseCurve(c.CharacterSettings.XpTargetCurve);
         });
     }},
    {"LevelSetter.json",
     [](const std::string& p) { return Refusal(LevelSetter::Load(p), [](const LevelSetter&) {}); }},
    {"Pools.json",
     [](const std::string& p) {
         return Refusal(PoolDefinitionsAsset::Load(p), [](const PoolDefinitionsAsset&) {});
     }},
    {"ResourcesData.json",
     [](const std::string& p) {
         return Refusal(ResourcesData::Load(p), [](const ResourcesData&) {});
     }},
    {"ItemsData.json",
     [](const std::string& p) { return Refusal(ItemsData::Load(p), [](const ItemsData&) {}); }},
    {"WeaponData.json",
     [](const std::string& p) { return Refusal(WeaponData::Load(p), [](const WeaponData&) {}); }},
    {"PowerData.json",
     [](const std::string& p) { return Refusal(PowerData::Load(p), [](const PowerData&) {}); }},
    {"Sounds.json",
     [](const std::string& p) {
         return Refusal(SoundTableAsset::Load(p), [](const SoundTableAsset& table) {
             DictionarySounds sounds;
             table.ApplyTo(sounds);
         });
     }},
    {"AxeFlight.json",
     [](const std::string& p) {
         return Refusal(ParabolicProjectile::Load(p),
                        [](const ParabolicProjectile& flight) { UseCurve(flight.m_Ease); });
     }},
}};

// The assets the shipped files name (pictures, sounds) are looked up in the real asset folder.
class Session {
public:
    Session() {
        engine::Log::SetEcho(false);
        engine::Paths::SetAssetRoot(CLEAVE_SOURCE_DIR "/assets");
    }
    fs::path Write(std::string_view name, std::string_view text) const {
        fs::path file = dir_.Path() / name;
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before a loader opens it. Truncating removes what a longer earlier input left there.
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
        return file;
    }

private:
    engine::testing::ScratchDir dir_;
};

Session& TheSession() {
    static Session session;
    return session;
}

}  // namespace

std::string DataAssets(const std::uint8_t* data, std::size_t size) {
    Session& session = TheSession();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const Loader* loader = nullptr;
    std::string_view text = input;
    const std::size_t newline = input.find('\n');
    for (const Loader& candidate : kLoaders) {
        // The whole first line must equal the name, so a trailing space or carriage return makes
        // it no match. Without a match, text stays the entire input.
        if (newline != std::string_view::npos && input.substr(0, newline) == candidate.file) {
            loader = &candidate;
            text = input.substr(newline + 1);
        }
    }
    // Empty input has no first byte to read, so it takes entry 0.
    if (loader == nullptr) loader = &kLoaders[size == 0 ? 0 : data[0] % kLoaders.size()];

    const std::string path = session.Write(loader->file, text).string();
    std::optional<std::string> refusal;
    try {
        refusal = loader->load(path);
    } catch (const std::exception& e) {
        return fmt::format("{}: an exception escaped: {}", loader->file, e.what());
    }
    if (!refusal) return "";
    // The message must start with the full scratch path and not just the asset's name; rfind from
    // position 0 looks at the start only.
    if (refusal->rfind(path + ": ", 0) != 0) {
        return fmt::format("{}: the message does not start with the file: {}", loader->file,
                           *refusal);
    }
    if (refusal->find_first_of("\n\r") != std::string::npos) {
        return fmt::format("{}: the message is more than one line: {}", loader->file, *refusal);
    }
    return "";
}

}  // namespace fuzz
