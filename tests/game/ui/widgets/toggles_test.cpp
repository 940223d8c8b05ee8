/*
 * Clicks the sound, music and vibration switches and checks the stored flag, the picture on the
 * button and the effect on the audio. A switch reads its flag from StorageManager, so the storage
 * object is made before any toggle. The sound and music flags are separate: one works on the
 * effects volume, the other starts and stops the music clip.
 */
#include "game/ui/widgets/toggles.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/ui/sprite.h"
#include "game/persistence/storage_manager.h"
#include "game/services/sound_manager.h"
#include "tests/support/game_fixture.h"

namespace {

class TogglesTest : public GameFixture {
protected:
    TogglesTest() { engine::GameObject::Create("storage")->AddComponent<StorageManager>(); }
    template <class T>
    T* Make() {
        // The button and image are added first because the setup of the toggle stores pointers to
        // them.
        engine::GameObject* go = engine::GameObject::Create("toggle");
        auto* button = go->AddComponent<engine::ui::Button>();
        auto* image = go->AddComponent<engine::ui::Image>();
        return go->AddComponentWith<T>([&](T& t) {
            t.m_Button = button;
            t.m_ButtonSprite = image;
            t.m_OnSprite = on;
            t.m_OffSprite = off;
        });
    }
    // Both sprites are empty, but they are separate objects and SpriteRef compares by pointer, so
    // the tests can tell on from off.
    engine::ui::SpriteRef on = std::make_shared<engine::ui::Sprite>();
    engine::ui::SpriteRef off = std::make_shared<engine::ui::Sprite>();
};

TEST_F(TogglesTest, TheSoundSwitchStoresTheFlagAndSetsTheEffectsVolumeButNotTheMusics) {
    engine::AudioSystem& audio = engine.Service<engine::AudioSystem>();
    auto* sound = Make<TogVol>();
    // Nothing has been stored yet, and the switch starts as on.
    EXPECT_EQ(sound->m_ButtonSprite->sprite(), on);
    sound->m_Button->Click();
    EXPECT_FALSE(StorageManager::Instance()->SoundOn());
    EXPECT_EQ(sound->m_ButtonSprite->sprite(), off);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.f);
    // The listener volume has to stay at 1: turning the effects off through it would silence the
    // music as well.
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.f) << "the music plays on";
    EXPECT_FLOAT_EQ(audio.musicVolume(), 1.f);
    sound->m_Button->Click();
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 1.f);
}

TEST_F(TogglesTest, TheMusicSwitchStoresItsOwnFlagAndStopsAndStartsTheMusic) {
    auto* manager =
        engine::GameObject::Create("sound")->AddComponentWith<SoundManager>([](SoundManager& m) {
            m.SoundEffects.Add(eSounds::Buy, SoundData{});  // no table loaded
            engine::PcmSound pcm;
            // 64 samples of silence; the test needs a clip it can recognise, not one to hear.
            pcm.samples.assign(64, 0);
            m.MusicClip = std::make_shared<const engine::AudioClip>("loop", pcm);
        });
    auto& backend =
        dynamic_cast<engine::NullAudioBackend&>(engine.Service<engine::AudioSystem>().backend());
    ASSERT_EQ(backend.music(), manager->MusicClip) << "on when nothing is stored";
    auto* music = Make<TogMusic>();
    EXPECT_EQ(music->m_ButtonSprite->sprite(), on);
    music->m_Button->Click();
    EXPECT_FALSE(StorageManager::Instance()->MusicOn());
    EXPECT_TRUE(StorageManager::Instance()->SoundOn()) << "the effects keep their switch";
    EXPECT_EQ(music->m_ButtonSprite->sprite(), off);
    EXPECT_EQ(backend.music(), nullptr);
    music->m_Button->Click();
    EXPECT_EQ(backend.music(), manager->MusicClip);
    // One start when the manager came up and one from the second click.
    EXPECT_EQ(backend.musicStarts(), 2);
}

TEST_F(TogglesTest, TheVibrationSwitchDropsEveryListenerWhenDeactivated) {
    auto* vibration = Make<TogVib>();
    int other = 0;
    // A listener from outside the toggle. Deactivating the toggle clears the button's whole list,
    // this one included, so code that shares the button must subscribe again afterwards.
    vibration->m_Button->onClick.Subscribe([&] { ++other; });
    vibration->m_Button->Click();
    EXPECT_FALSE(StorageManager::Instance()->HapticsOn());
    EXPECT_EQ(vibration->m_ButtonSprite->sprite(), off);
    vibration->gameObject().SetActive(false);
    EXPECT_EQ(vibration->m_Button->onClick.HandlerCount(), 0u);
}

}  // namespace
