/*
 * Reads the sound table from JSON into a flat list of entries, loading the clips on the way, and
 * later copies that list into the sound dictionary. Faults are recorded in the reader as they are
 * met, so the reading functions return a plain value even after a failure.
 */
#include "game/services/sound_table.h"

#include <utility>

#include <fmt/format.h>

#include "engine/io/json_asset.h"

namespace {

struct ClipEntry {
    std::string file;
    std::shared_ptr<const engine::AudioClip> clip;
    float volume = 0.5f;
};

// Reads one effect or the music, since both have the same fields. When the clip can't be loaded
// the fault goes to the reader and the entry comes back with a null clip.
ClipEntry ReadClip(engine::JsonReader& e) {
    ClipEntry entry;
    entry.file = e.File("AudioClip");
    entry.volume = e.Optional<float>("Volume", 0.5f, engine::Between(0.f, 1.f));
    e.RejectOtherFields();
    if (!entry.file.empty()) {
        auto clip = engine::AudioClip::Load(entry.file);
        if (clip)
            entry.clip = std::move(clip).Value();
        else
            e.Fail("AudioClip", clip.Error().message);
    }
    return entry;
}

SoundTableAsset ReadSoundTable(engine::JsonReader& r) {
    SoundTableAsset table;
    engine::JsonReader effects = r.Object("SoundEffects");
    std::vector<eSounds> keys =
        effects.List("keyData", [](engine::JsonReader& e) { return e.AsEnum(kSoundNames); });
    std::vector<ClipEntry> values = effects.List("valueData", ReadClip);
    effects.RejectOtherFields();
    if (r.Has("Music")) {
        engine::JsonReader music = r.Object("Music");
        ClipEntry loop = ReadClip(music);
        if (r.Ok()) table.music = SoundTableAsset::Music{loop.file, loop.clip, loop.volume};
    }
    r.RejectOtherFields();
    // Counts are compared only once the fields have read well; a table returned from here or from
    // the mismatch below has no entries.
    if (!r.Ok()) return table;
    if (keys.size() != values.size()) {
        r.Fail("SoundEffects", fmt::format("expected as many valueData as keyData entries, found "
                                           "{} and {}",
                                           values.size(), keys.size()));
        return table;
    }
    // Lists pair up by position: keyData[2] takes its clip and volume from valueData[2].
    for (size_t i = 0; i < keys.size(); ++i)
        table.entries.push_back({keys[i], values[i].file, values[i].clip, values[i].volume});
    return table;
}

}  // namespace

engine::Result<SoundTableAsset, engine::LoadError> SoundTableAsset::Load(const std::string& path) {
    return engine::LoadJsonAsset(path, ReadSoundTable);
}

void SoundTableAsset::ApplyTo(DictionarySounds& sounds) const {
    sounds.keyData.clear();
    sounds.valueData.clear();
    for (const Entry& e : entries) {
        sounds.keyData.push_back(e.sound);
        sounds.valueData.push_back(SoundData{e.clip, e.volume});
    }
    // Called last, when both lists are complete and index i in each belongs to the same sound.
    sounds.OnAfterDeserialize();
}
