#pragma once
// The authored sound table: for each sound effect a clip file and a volume, stored as the
// sound dictionary's two parallel lists; and, optionally, the music that loops under the game.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/io/result.h"
#include "game/services/e_sounds.h"
#include "game/services/sound_data.h"

struct SoundTableAsset {
    struct Entry {
        eSounds sound;
        std::string clipFile;  // under the asset folder
        std::shared_ptr<const engine::AudioClip> clip;
        float volume;
    };
    std::vector<Entry> entries;  // in authored order
    struct Music {
        std::string clipFile;
        std::shared_ptr<const engine::AudioClip> clip;
        float volume;
    };
    std::optional<Music> music;

    static constexpr const char* kAssetPath = "data/Sounds.json";
    // Reads the table and loads every clip; the error names the file, the field and what was
    // expected (a missing or broken clip names the clip file too).
    static engine::Result<SoundTableAsset, engine::LoadError> Load(
        const std::string& path = kAssetPath);
    // Replaces the dictionary's contents; a sound listed twice keeps its later entry.
    void ApplyTo(DictionarySounds& sounds) const;
};
