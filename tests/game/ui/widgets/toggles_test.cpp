#include "game/ui/widgets/toggles.h"

#include "engine/audio/audio_listener.h"
#include "engine/ui/sprite.h"
#include "game/persistence/storage_manager.h"
#include "tests/support/game_fixture.h"

namespace {

class TogglesTest : public GameFixture {
protected:
    TogglesTest() { engine::GameObject::Create("storage")->AddComponent<StorageManager>(); }
    template <class T>
    T* Make() {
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
    engine::ui::SpriteRef on = std::make_shared<engine::ui::Sprite>();
    engine::ui::SpriteRef off = std::make_shared<engine::ui::Sprite>();
};

TEST_F(TogglesTest, TheSoundSwitchStoresTheFlagAndSetsTheVolume) {
    auto* sound = Make<TogVol>();
    EXPECT_EQ(sound->m_ButtonSprite->sprite(), on);
    sound->m_Button->Click();
    EXPECT_FALSE(StorageManager::Instance()->SoundOn());
    EXPECT_EQ(sound->m_ButtonSprite->sprite(), off);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.f);
    sound->m_Button->Click();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.f);
}

TEST_F(TogglesTest, TheVibrationSwitchDropsEveryListenerWhenDeactivated) {
    auto* vibration = Make<TogVib>();
    int other = 0;
    vibration->m_Button->onClick.Subscribe([&] { ++other; });
    vibration->m_Button->Click();
    EXPECT_FALSE(StorageManager::Instance()->HapticsOn());
    EXPECT_EQ(vibration->m_ButtonSprite->sprite(), off);
    vibration->gameObject().SetActive(false);
    EXPECT_EQ(vibration->m_Button->onClick.HandlerCount(), 0u);
}

}  // namespace
