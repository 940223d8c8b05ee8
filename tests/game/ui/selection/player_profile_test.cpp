/*
 * Checks how XP credits move the profile's bar and raise the player's level. Credits enter through
 * ResourcesManager::AddResources, the slider takes some frames to reach its new value, and the
 * stored XP and level must end up in agreement with it. Tests therefore set storage first, make
 * the profile, credit it, and run enough frames for the bar to settle before comparing.
 */
#include "game/ui/selection/player_profile.h"

#include "engine/core/scene.h"
#include "game/persistence/storage_manager.h"
#include "game/rewards/resources_manager.h"
#include "tests/game/ui/shipped_data.h"

namespace {

class PlayerProfileTest : public ShippedDataFixture {
protected:
    // The bar and the text are child objects, so destroying the profile's object takes them along.
    // The loops below do that before the next round, so one profile at a time answers a credit.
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

// Launches credit nothing: the bar shows the stored XP, however often the game starts.
TEST_F(PlayerProfileTest, EveryStartShowsTheStoredXpWithoutCreditingAny) {
    // 4 is short of the 20 that fill the bar at level 1. A credit given at start would add up over
    // the six rounds and show as a higher bar or level.
    StorageManager::Instance()->SetXpSliderValue(4.f);
    for (int launch = 0; launch < 6; ++launch) {
        SCOPED_TRACE(launch);
        PlayerProfile* profile = Make();
        Frames(20);
        EXPECT_FLOAT_EQ(profile->_Slider->maxValue(), 20.f);
        EXPECT_FLOAT_EQ(profile->_Slider->value(), 4.f);
        EXPECT_FLOAT_EQ(StorageManager::Instance()->XpSliderValue(), 4.f);
        EXPECT_EQ(StorageManager::Instance()->PlayerLvl(), 1);
        EXPECT_EQ(profile->resourceText->text(), "1");
        engine::Destroy(&profile->gameObject());
        // Gives the destroyed profile a frame to go before the next one is made.
        Frame();
    }
}

// Credits that come while the bar still moves add up from where it is heading (Dirt pays 4).
TEST_F(PlayerProfileTest, CreditsInQuickSuccessionAllCount) {
    struct Case {
        int credits;
        float apart;  // seconds
        float bar;
        int level;
    };
    // Three credits of 4 make 12 of 20 and leave the level alone. Five make exactly 20, which
    // already counts as full, so the level becomes 2 and the bar 0.
    for (const Case c : {Case{3, 0.05f, 12.f, 1}, Case{3, 0.1f, 12.f, 1}, Case{3, 0.f, 12.f, 1},
                         Case{5, 0.1f, 0.f, 2}}) {
        SCOPED_TRACE(testing::Message() << c.credits << " credits " << c.apart << " s apart");
        // The case before leaves its own XP and level in storage. Both are reset before Make,
        // because the profile takes its starting bar from there.
        StorageManager::Instance()->SetXpSliderValue(0.f);
        StorageManager::Instance()->SetPlayerLvl(1);
        PlayerProfile* profile = Make();
        Frame();
        for (int i = 0; i < c.credits; ++i) {
            ResourcesManager::AddResources(ResourceType::XP, 4.f);
            // Turns seconds into whole frames at 60 a second, with 0.5 added to round: 0.05 s
            // gives 3 frames and 0.1 s gives 6. With 0 no frame runs, so all the credits arrive
            // before the bar can move.
            Frames(static_cast<int>(c.apart * 60.f + 0.5f));
        }
        Frames(30);
        EXPECT_FLOAT_EQ(profile->_Slider->value(), c.bar);
        EXPECT_FLOAT_EQ(StorageManager::Instance()->XpSliderValue(), c.bar);
        EXPECT_EQ(StorageManager::Instance()->PlayerLvl(), c.level);
        engine::Destroy(&profile->gameObject());
        Frame();
    }
}

TEST_F(PlayerProfileTest, AFullBarRaisesTheLevelOnceAndEmpties) {
    StorageManager::Instance()->SetXpSliderValue(18.f);
    PlayerProfile* profile = Make();
    // Read before the credit, so the checks compare against a rise of one and not a fixed level.
    const int level = StorageManager::Instance()->PlayerLvl();
    Frame();
    // 18 + 4 = 22 goes past 20. The 2 left over are not carried into the next level: the bar and
    // the stored XP both end at 0.
    ResourcesManager::AddResources(ResourceType::XP, 4.f);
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
