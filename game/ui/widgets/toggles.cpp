#include "game/ui/widgets/toggles.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "game/persistence/storage_manager.h"
#include "game/services/sound_manager.h"

namespace {

void ShowFlag(const engine::Ref<engine::ui::Image>& image, bool on,
              const engine::ui::SpriteRef& onSprite, const engine::ui::SpriteRef& offSprite) {
    if (image) image->SetSprite(on ? onSprite : offSprite);
}

}  // namespace

void TogVib::OnEnable() {
    UpdateButton();
    if (m_Button) m_Button->onClick.Subscribe([this] { OnButtonPress(); });
}

// Every listener goes, not only this one's: the switch owns its button.
void TogVib::OnDisable() {
    if (m_Button) m_Button->onClick.Clear();
}

void TogVib::OnButtonPress() {
    StorageManager& s = *StorageManager::Instance();
    s.SetHapticsOn(!s.HapticsOn());
    UpdateButton();
}

void TogVib::UpdateButton() {
    ShowFlag(m_ButtonSprite, StorageManager::Instance()->HapticsOn(), m_OnSprite, m_OffSprite);
}

void TogVol::OnEnable() {
    UpdateButton();
    if (m_Button) m_Button->onClick.Subscribe([this] { OnButtonPress(); });
}

void TogVol::OnDisable() {
    if (m_Button) m_Button->onClick.Clear();
}

void TogVol::OnButtonPress() {
    StorageManager& s = *StorageManager::Instance();
    s.SetSoundOn(!s.SoundOn());
    UpdateButton();
}

// The effects' volume, not the listener's: that would silence the music too, which has its own
// switch.
void TogVol::UpdateButton() {
    const bool on = StorageManager::Instance()->SoundOn();
    ShowFlag(m_ButtonSprite, on, m_OnSprite, m_OffSprite);
    engine::Engine::Current().Service<engine::AudioSystem>().SetEffectsVolume(on ? 1.f : 0.f);
}

void TogMusic::OnEnable() {
    UpdateButton();
    if (m_Button) m_Button->onClick.Subscribe([this] { OnButtonPress(); });
}

void TogMusic::OnDisable() {
    if (m_Button) m_Button->onClick.Clear();
}

void TogMusic::OnButtonPress() {
    StorageManager& s = *StorageManager::Instance();
    s.SetMusicOn(!s.MusicOn());
    UpdateButton();
    if (!SoundManager::IsInstanceNull()) SoundManager::Instance()->RefreshMusic();
}

void TogMusic::UpdateButton() {
    ShowFlag(m_ButtonSprite, StorageManager::Instance()->MusicOn(), m_OnSprite, m_OffSprite);
}
