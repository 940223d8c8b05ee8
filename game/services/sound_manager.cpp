/*
 * Effects play as one-shots on a single source, with clip and volume looked up in SoundEffects,
 * while music goes through the engine's audio system. The sound switch is read at each effect, but
 * a changed music switch or clip takes hold only at the next RefreshMusic.
 */
#include "game/services/sound_manager.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/persistence/storage_manager.h"
#include "game/services/sound_table.h"

namespace {

engine::AudioSystem& Audio() {
    return engine::Engine::Current().Service<engine::AudioSystem>();
}

}  // namespace

void SoundManager::PlaySoundFX(eSounds i_Sound) {
    PlaySoundFX(i_Sound, 1.f, 1.f);
}

bool SoundManager::PlaySoundFX(eSounds i_Sound, float pitch, float volumeScale) {
    if (!StoredBool::Get(StorageManager::kSoundOn, true)) return false;
    const SoundData* entry = SoundEffects.Find(i_Sound);
    if (!entry) return false;
    engine::AudioSource* source = MusicSource.get();
    if (!source) return false;
    // The two volumes multiply: an entry at 0.5 with a scale of 0.5 is passed on as 0.25.
    source->PlayOneShot(entry->AudioClip, entry->Volume * volumeScale, pitch);
    return true;
}

void SoundManager::RefreshMusic() {
    if (MusicClip && StoredBool::Get(StorageManager::kMusicOn, true))
        Audio().PlayMusic(MusicClip, MusicVolume);
    else
        Audio().StopMusic();
}

std::optional<std::string> SoundManager::LoadSoundTable(const std::string& path) {
    auto table = SoundTableAsset::Load(path);
    if (!table) {
        engine::Log::Error(table.Error().message);
        return table.Error().message;
    }
    table->ApplyTo(SoundEffects);
    // A table without music leaves the present clip and volume in place.
    if (table->music) {
        MusicClip = table->music->clip;
        MusicVolume = table->music->volume;
    }
    return std::nullopt;
}

void SoundManager::OnAwakeEvent() {
    if (!MusicSource) {
        engine::AudioSource* own = GetComponent<engine::AudioSource>();
        MusicSource = own ? own : gameObject().AddComponent<engine::AudioSource>();
    }
    // Effects set beforehand win, and then the shipped table's music is not read either.
    if (SoundEffects.empty()) LoadSoundTable(SoundTableAsset::kAssetPath);
}

void SoundManager::OnEnable() {
    RefreshMusic();
}

// The music belongs to the game scene: it ends with its manager.
void SoundManager::OnDisable() {
    // HasCurrent comes first because Audio() goes through the current engine. Comparing clips
    // leaves a different music playing.
    if (engine::Engine::HasCurrent() && MusicClip && Audio().music() == MusicClip)
        Audio().StopMusic();
}
