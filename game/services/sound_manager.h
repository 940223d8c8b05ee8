#pragma once
// Plays the game's sound effects, one-shot and overlapping, on one audio source, while the
// stored sound switch is on.
#include <optional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "game/foundation/singleton.h"
#include "game/services/e_sounds.h"
#include "game/services/sound_data.h"

class SoundManager : public Singleton<SoundManager> {
public:
    // The source every effect plays on; when not set, the one on this object (added if needed).
    engine::Ref<engine::AudioSource> MusicSource;
    // When empty at creation, filled from the shipped sound table.
    DictionarySounds SoundEffects;

    // Nothing, silently, when sound is off or the sound has no entry.
    void PlaySoundFX(eSounds i_Sound);

    // Replaces SoundEffects from a sound table file; on a fault the table is left as it was
    // and the fault is returned (and logged).
    std::optional<std::string> LoadSoundTable(const std::string& path);

    void OnAwakeEvent() override;
};
