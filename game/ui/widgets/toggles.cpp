#include "game/ui/widgets/toggles.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "game/persistence/storage_manager.h"
#include "game/services/sound_manager.h"

void StoredFlagToggle::OnEnable() {
    UpdateButton();
    if (m_Button) m_Button->onClick.Subscribe([this] { OnButtonPress(); });
}

// Every listener goes, not only this one's: the switch owns its button.
void StoredFlagToggle::OnDisable() {
    if (m_Button) m_Button->onClick.Clear();
}

void StoredFlagToggle::OnButtonPress() {
    SetFlag(!Flag());
    UpdateButton();
}

void StoredFlagToggle::UpdateButton() {
    const bool on = Flag();
    if (m_ButtonSprite) m_ButtonSprite->SetSprite(on ? m_OnSprite : m_OffSprite);
    Apply(on);
}

bool TogVib::Flag() const {
    return StorageManager::Instance()->HapticsOn();
}
void TogVib::SetFlag(bool on) {
    StorageManager::Instance()->SetHapticsOn(on);
}

bool TogVol::Flag() const {
    return StorageManager::Instance()->SoundOn();
}
void TogVol::SetFlag(bool on) {
    StorageManager::Instance()->SetSoundOn(on);
}
// The effects' volume, not the listener's: that would silence the music too, which has its own
// switch.
void TogVol::Apply(bool on) {
    engine::Engine::Current().Service<engine::AudioSystem>().SetEffectsVolume(on ? 1.f : 0.f);
}

bool TogMusic::Flag() const {
    return StorageManager::Instance()->MusicOn();
}
void TogMusic::SetFlag(bool on) {
    StorageManager::Instance()->SetMusicOn(on);
}
void TogMusic::Apply(bool) {
    if (!SoundManager::IsInstanceNull()) SoundManager::Instance()->RefreshMusic();
}
