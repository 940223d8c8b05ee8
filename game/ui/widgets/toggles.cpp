#include "game/ui/widgets/toggles.h"

#include "engine/audio/audio_listener.h"
#include "game/persistence/storage_manager.h"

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

void TogVol::UpdateButton() {
    const bool on = StorageManager::Instance()->SoundOn();
    ShowFlag(m_ButtonSprite, on, m_OnSprite, m_OffSprite);
    engine::AudioListener::SetVolume(on ? 1.f : 0.f);
}
