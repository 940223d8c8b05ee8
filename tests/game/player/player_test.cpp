#include "game/player/player.h"

#include "engine/ui/rect_transform.h"
#include "game/persistence/storage_manager.h"
#include "game/rewards/flying_ui_coin.h"
#include "tests/game/player/one_tap_scene.h"

namespace {

class PlayerTest : public PlayerFixture {
protected:
    PlayerTest() {
        player = AddBarePlayer();
        activated = Player::OnPowerModeActivated.Subscribe([this] { ++starts; });
        deactivated = Player::OnPowerModeDeActivated.Subscribe([this] { ++ends; });
    }
    ~PlayerTest() override {
        Player::OnPowerModeActivated.Unsubscribe(activated);
        Player::OnPowerModeDeActivated.Unsubscribe(deactivated);
    }

    Player* player;
    engine::EventToken activated, deactivated;
    int starts = 0, ends = 0;
};

TEST_F(PlayerTest, PowerModeIsAnnouncedCountedAndShownOnTheFace) {
    const int charges = StorageManager::Instance()->PlayerSuperPowerMode();
    player->PlayPowerMode();
    EXPECT_EQ(player->PlayerStates(), ePlayerStates::PowerMode);
    EXPECT_EQ(FaceOf(*player), "power");
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(StorageManager::Instance()->PlayerSuperPowerMode(), charges + 1);
    player->PlayPowerMode();
    EXPECT_EQ(StorageManager::Instance()->PlayerSuperPowerMode(), charges + 2);
    player->StopPowerMode();
    EXPECT_EQ(player->PlayerStates(), ePlayerStates::Idle);
    EXPECT_EQ(FaceOf(*player), "idle");
    EXPECT_EQ(ends, 1);
}

TEST_F(PlayerTest, StoppingPowerModeWhileTiredKeepsTiredAndStillAnnounces) {
    player->PlayerTired();
    player->StopPowerMode();
    EXPECT_EQ(player->PlayerStates(), ePlayerStates::Tired);
    EXPECT_EQ(FaceOf(*player), "tired");
    EXPECT_EQ(ends, 1);
}

TEST_F(PlayerTest, ATiredPlayerCanEnterPowerMode) {
    player->PlayerTired();
    player->PlayPowerMode();
    EXPECT_EQ(player->PlayerStates(), ePlayerStates::PowerMode);
}

TEST_F(PlayerTest, PowerModeIgnoresTirednessRecoveryAngerAndIdleness) {
    player->PlayPowerMode();
    player->PlayerTired();
    player->PlayerRecovered();
    player->PlayerAngry();
    player->PlayerIdle();
    EXPECT_EQ(player->PlayerStates(), ePlayerStates::PowerMode);
    EXPECT_EQ(FaceOf(*player), "power");
    player->_PlayerAttack._TotalHit = 5;
    player->PlayerHappy();
    EXPECT_EQ(player->PlayerStates(), ePlayerStates::PowerMode);
    EXPECT_EQ(FaceOf(*player), "happy");
    EXPECT_EQ(player->_PlayerAttack._TotalHit, 0);
}

TEST_F(PlayerTest, ATiredPlayerStaysTiredFacedWhenABlockIsPaidOut) {
    player->PlayerTired();
    player->_PlayerAttack._TotalHit = 2;
    player->PlayerHappy();
    EXPECT_EQ(FaceOf(*player), "tired");
    EXPECT_EQ(player->_PlayerAttack._TotalHit, 0);
}

TEST_F(PlayerTest, GlobalPowerStartsAtTheStoredPower) {
    ResourcesManager::SetAmount(ResourceType::Power, 7.9f);
    player->InitializePower();
    EXPECT_EQ(player->GlobalPower(), 7);
}

class PlayerPoseTest : public OneTapFixture {};

TEST_F(PlayerPoseTest, AThrowCutShortByPowerModeIsReleasedAtOnceAndTheNextTapIsTaken) {
    PlayerAttack& attack = player()._PlayerAttack;
    TapTheBlock();
    ASSERT_TRUE(attack._IsThrowing);
    player().PlayPowerMode();  // the power-mode pose replaces the throw before its release
    EXPECT_FALSE(attack._IsThrowing);
    EXPECT_EQ(InUse(ePoolItem::Axe), 1u) << "the axe left the hand";
    Frames(60);
    button->Click();
    EXPECT_TRUE(attack._IsThrowing);
    player().StopPowerMode();  // and so does the idle pose at its end
    EXPECT_FALSE(attack._IsThrowing);
    Frames(120);
    EXPECT_EQ(block->hits, 2);
}

class GlobalPowerTest : public OneTapFixture {
protected:
    GlobalPowerTest() {
        WeaponTypes& basic = weapons->Items.front();  // the one selected by default
        basic.PowerMulitplier.initialValue = 2;
        basic.PowerMulitplier.valueAdditioner = 0;
        StorageManager& s = *StorageManager::Instance();
        s.SetPowerLevel(3);
        s.SetStaminaLevel(1);
        s.SetStaminaRecovery(1);
        engine::TemplateRegistry::Get().Register({"TestCoin", [](engine::GameObject& c) {
                                                      c.AddComponent<engine::ui::RectTransform>();
                                                      c.AddComponent<FlyingUiCoin>();
                                                  }});
        poolManager->PoolItems[ePoolItem::FlyingUICoin] =
            PoolDefinition{engine::TemplateRegistry::Get().Find("TestCoin"), 1};
    }
};

TEST_F(GlobalPowerTest, AddsThePowerOfTheLevelsWithTheWeaponMultiplier) {
    player().AddGlobalPower();
    EXPECT_EQ(player().GlobalPower(), 11);  // 2·3·1.5 + 2·1·0.8 + 2·1·0.2
}

TEST_F(GlobalPowerTest, SettlingSendsTheDifferenceAsOnePowerIcon) {
    player().AddGlobalPower();
    ResourcesManager::SetAmount(ResourceType::Power, 11);
    player().UpgradeGlobalPower();
    EXPECT_EQ(poolManager->AllPools.Find(ePoolItem::FlyingUICoin), nullptr);  // nothing sent

    ResourcesManager::SetAmount(ResourceType::Power, 14);
    player().UpgradeGlobalPower();
    ASSERT_EQ(InUse(ePoolItem::FlyingUICoin), 1u);
    EXPECT_EQ(player().GlobalPower(), 11);
    FirstInUse(ePoolItem::FlyingUICoin)->GetComponent<FlyingUiCoin>()->CreditNow();
    EXPECT_EQ(ResourcesManager::AvailableAmount(ResourceType::Power), 17);
}

}  // namespace
