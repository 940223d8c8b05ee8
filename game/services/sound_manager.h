#pragma once
// Plays the game's sound effects, one-shot and overlapping, on one audio source, while the
// stored sound switch is on; and loops the music while the stored music switch is on.
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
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
    // The loop under the game, and its volume; none plays without a clip.
    std::shared_ptr<const engine::AudioClip> MusicClip;
    float MusicVolume = 0.3f;

    // Nothing, silently, when sound is off or the sound has no entry.
    void PlaySoundFX(eSounds i_Sound);
    // The same at `pitch` (1 as recorded) and the entry's volume times `volumeScale`; whether
    // it played.
    bool PlaySoundFX(eSounds i_Sound, float pitch, float volumeScale);

    // Starts the music when the music switch is on and stops it when it is off; music already
    // looping goes on undisturbed.
    void RefreshMusic();

    // Replaces SoundEffects and the music from a sound table file; on a fault the table is left
    // as it was and the fault is returned (and logged).
    std::optional<std::string> LoadSoundTable(const std::string& path);

    void OnAwakeEvent() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
