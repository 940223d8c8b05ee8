#include "game/services/sound_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/persistence/storage_manager.h"
#include "game/services/sound_table.h"

void SoundManager::PlaySoundFX(eSounds i_Sound) {
    if (!StoredBool::Get(StorageManager::kSoundOn, true)) return;
    const SoundData* entry = SoundEffects.Find(i_Sound);
    if (!entry) return;
    if (engine::AudioSource* source = MusicSource.get())
        source->PlayOneShot(entry->AudioClip, entry->Volume);
}

std::optional<std::string> SoundManager::LoadSoundTable(const std::string& path) {
    auto table = SoundTableAsset::Load(path);
    if (!table) {
        engine::Log::Error(table.Error().message);
        return table.Error().message;
    }
    table->ApplyTo(SoundEffects);
    return std::nullopt;
}

void SoundManager::OnAwakeEvent() {
    if (!MusicSource) {
        engine::AudioSource* own = GetComponent<engine::AudioSource>();
        MusicSource = own ? own : gameObject().AddComponent<engine::AudioSource>();
    }
    if (SoundEffects.empty()) LoadSoundTable(SoundTableAsset::kAssetPath);
}
