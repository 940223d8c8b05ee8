#include "game/ui/selection/player_profile.h"

#include "game/persistence/storage_manager.h"
#include "tests/game/ui/shipped_data.h"

namespace {

class PlayerProfileTest : public ShippedDataFixture {
protected:
    PlayerProfile* Make() {
        engine::GameObject* go = engine::GameObject::Create("profile");
        auto* slider =
            engine::GameObject::Create("bar", &go->transform())->AddComponent<engine::ui::Slider>();
        auto* text =
            engine::GameObject::Create("level", &go->transform())->AddComponent<engine::ui::Text>();
        return go->AddComponentWith<PlayerProfile>([&](PlayerProfile& p) {
            p._Slider = slider;
            p.resourceText = text;
        });
    }
};

TEST_F(PlayerProfileTest, TheFirstFrameCreditsTheTargetBlocksXp) {
    PlayerProfile* profile = Make();
    Frames(20);
    EXPECT_FLOAT_EQ(profile->_Slider->maxValue(), 20.f);
    EXPECT_FLOAT_EQ(profile->_Slider->value(), 4.f);  // Dirt pays 4 XP
    EXPECT_FLOAT_EQ(StorageManager::Instance()->XpSliderValue(), 4.f);
}

TEST_F(PlayerProfileTest, AFullBarRaisesTheLevelOnceAndEmpties) {
    StorageManager::Instance()->SetXpSliderValue(18.f);
    PlayerProfile* profile = Make();
    const int level = StorageManager::Instance()->PlayerLvl();
    Frames(20);
    EXPECT_EQ(StorageManager::Instance()->PlayerLvl(), level + 1);
    EXPECT_FLOAT_EQ(profile->_Slider->value(), 0.f);
    EXPECT_FLOAT_EQ(StorageManager::Instance()->XpSliderValue(), 0.f);
    EXPECT_EQ(profile->resourceText->text(), std::to_string(level + 1));
    ResourcesManager::AddResources(ResourceType::Gems, 1.f);  // other kinds do nothing
    Frames(20);
    EXPECT_FLOAT_EQ(profile->_Slider->value(), 0.f);
}

}  // namespace
