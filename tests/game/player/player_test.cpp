/*
 * Tests the player's power mode, its states and face, and the global power computed from the
 * stored levels. The first fixture uses a bare player and counts the two static power-mode events,
 * while the later ones use a full tap scene with a block, a button, weapons and a pool. In the
 * power tests control runs in a fixed order: the levels are stored, AddGlobalPower computes the
 * global power from them, and UpgradeGlobalPower then moves the stored Power resource towards it.
 * A shortfall travels as a flying icon and is credited when the icon arrives, so the balance may
 * lag behind for a while.
 */
#include "game/player/player.h"

#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/persistence/storage_manager.h"
#include "game/rewards/flying_ui_coin.h"
#include "tests/game/player/one_tap_scene.h"

namespace {

// GoogleTest builds a new fixture for each test, so both event counters start at 0 every time.
class PlayerTest : public PlayerFixture {
protected:
    PlayerTest() {
        player = AddBarePlayer();
        // The events are static and outlive the fixture, and the lambdas hold its address. The
        // tokens are kept so that the destructor can take both handlers off again; otherwise a
        // later test raising an event would write into a destroyed object.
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
    // The charges are read first and compared as a difference, so the test does not depend on what
    // storage already holds.
    const int charges = StorageManager::Instance()->PlayerSuperPowerMode();
    player->PlayPowerMode();
    EXPECT_EQ(player->PlayerStates(), ePlayerStates::PowerMode);
    EXPECT_EQ(FaceOf(*player), "power");
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(StorageManager::Instance()->PlayerSuperPowerMode(), charges + 1);
    // A second start while power mode already runs is still counted, which is why the total goes
    // up by 2 and not by 1.
    player->PlayPowerMode();
    EXPECT_EQ(StorageManager::Instance()->PlayerSuperPowerMode(), charges + 2);
    player->StopPowerMode();
    EXPECT_EQ(player->PlayerStates(), ePlayerStates::Idle);
    EXPECT_EQ(FaceOf(*player), "idle");
    EXPECT_EQ(ends, 1);
}

// Stopping without a running power mode must not turn a tired player idle, yet the end event is
// still raised once. A listener therefore can't assume that each end was preceded by a start.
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

// Four state changes are sent in a row and none may alter the state or the face. PlayerHappy
// differs: it changes the face to happy and clears the hit count, while the state stays PowerMode.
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

// PlayerHappy does two separate things. Tiredness holds back the change of face, but the hit count
// must go back to 0 all the same.
TEST_F(PlayerTest, ATiredPlayerStaysTiredFacedWhenABlockIsPaidOut) {
    player->PlayerTired();
    player->_PlayerAttack._TotalHit = 2;
    player->PlayerHappy();
    EXPECT_EQ(FaceOf(*player), "tired");
    EXPECT_EQ(player->_PlayerAttack._TotalHit, 0);
}

TEST_F(PlayerTest, GlobalPowerStartsAtTheStoredPower) {
    // The fraction is cut off and not rounded: 7.9 gives 7, where rounding would give 8.
    ResourcesManager::SetAmount(ResourceType::Power, 7.9f);
    player->InitializePower();
    EXPECT_EQ(player->GlobalPower(), 7);
}

class PlayerPoseTest : public OneTapFixture {};

// A throw normally ends when its pose reaches the release. If another pose replaces it first, the
// release has to happen at that moment, or _IsThrowing would stay set and the next tap would be
// refused. The test does this twice, once with the power-mode pose and once with the idle pose,
// and then expects both axes to have hit.
TEST_F(PlayerPoseTest, AThrowCutShortByPowerModeIsReleasedAtOnceAndTheNextTapIsTaken) {
    PlayerAttack& attack = player()._PlayerAttack;
    TapTheBlock();
    // The rest means nothing unless a throw is under way, so the test stops here if the tap didn't
    // start one.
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
    // Pins down every input of the global power, so the tests can expect exact numbers: weapon
    // multiplier 2, power level 3, stamina level 1 and stamina recovery 1.
    GlobalPowerTest() {
        WeaponTypes& basic = weapons->Items.front();  // the one selected by default
        basic.PowerMulitplier.initialValue = 2;
        // With a step of 0 the additioner formula gives the initial value, 2, at whatever level
        // the weapon has.
        basic.PowerMulitplier.valueAdditioner = 0;
        StorageManager& s = *StorageManager::Instance();
        s.SetPowerLevel(3);
        s.SetStaminaLevel(1);
        s.SetStaminaRecovery(1);
        // The icon needs a template before the pool entry below can find it by name, so
        // registration comes first.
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
    // The terms are 9, 1.6 and 0.4, which add up to 11.
    EXPECT_EQ(player().GlobalPower(), 11);  // 2·3·1.5 + 2·1·0.8 + 2·1·0.2
}

// Settling brings the stored Power to the global power from either side, and only a gain
// flies in as an icon; a stored Power above it (a lower weapon selected since) comes down
// instead of running further away at every close.
TEST_F(GlobalPowerTest, SettlingBringsTheStoredPowerToTheGlobalPowerFromEitherSide) {
    struct Case {
        float stored;
        int iconValue;  // 0: no icon
    };
    // The global power is 11 in each case. A stored 11 needs nothing, 8 lacks 3 and sends an icon
    // worth 3, and 14 and 14.5 come down without an icon.
    for (const Case c : {Case{11, 0}, Case{8, 3}, Case{14, 0}, Case{14.5f, 0}}) {
        SCOPED_TRACE(c.stored);
        // This runs once per case on the same player, and the check for 11 in the loop shows that
        // the call sets the global power instead of adding to the previous one.
        player().AddGlobalPower();
        ResourcesManager::SetAmount(ResourceType::Power, c.stored);
        // The first close does the settling, and the second and third must find nothing left to
        // do.
        for (int close = 0; close < 3; ++close) {
            player().UpgradeGlobalPower();
            // The icons are gathered before any is credited, so crediting can't disturb the
            // search.
            std::vector<FlyingUiCoin*> flying;
            for (FlyingUiCoin* coin : engine::FindObjectsOfType<FlyingUiCoin>())
                if (coin->inFlight()) flying.push_back(coin);
            // Read after the close, so a balance that was lowered directly doesn't count as
            // carried by an icon.
            const float before = ResourcesManager::AvailableAmount(ResourceType::Power);
            for (FlyingUiCoin* coin : flying) coin->CreditNow();
            const float carried = ResourcesManager::AvailableAmount(ResourceType::Power) - before;
            if (close == 0 && c.iconValue > 0) {
                EXPECT_EQ(flying.size(), 1u);
                EXPECT_EQ(carried, static_cast<float>(c.iconValue));
            } else {
                EXPECT_TRUE(flying.empty()) << "close " << close;
            }
            EXPECT_EQ(player().GlobalPower(), 11);
        }
        // Compared as whole numbers, as the global power is one; the case that starts at 14.5 may
        // therefore keep a fraction.
        EXPECT_EQ(static_cast<int>(ResourcesManager::AvailableAmount(ResourceType::Power)), 11);
    }
}

// A second close while the first close's icon is still in the air counts that icon as
// arrived: it sends only what is still missing, and the balance ends at the global power.
TEST_F(GlobalPowerTest, ASecondCloseWhileAPowerIconFliesSendsOnlyWhatIsStillMissing) {
    struct Case {
        const char* between;  // what happens between the two closes
        int staminaLevel, powerLevel;
        size_t iconsAfterSecondClose;
        float storedAfterSecondClose;
        int globalPower;
    };
    // Each case starts with 8 stored and 3 in the air, which count as 11. With nothing changed no
    // icon is added. Stamina level 2 gives 9 + 3.2 + 0.4 = 12.6, cut to 12, so one more icon
    // carries the missing 1. Power level 2 gives 6 + 1.6 + 0.4 = 8, so the balance drops by 3 to 5
    // and the icon still flying brings it back to 8.
    for (const Case c :
         {Case{"nothing", 1, 3, 1, 8.f, 11}, Case{"a Stamina level bought", 2, 3, 2, 8.f, 12},
          Case{"a lower power", 1, 2, 1, 5.f, 8}}) {
        SCOPED_TRACE(c.between);
        StorageManager& s = *StorageManager::Instance();
        s.SetStaminaLevel(1);
        s.SetPowerLevel(3);
        player().AddGlobalPower();
        ASSERT_EQ(player().GlobalPower(), 11);
        ResourcesManager::SetAmount(ResourceType::Power, 8.f);
        player().UpgradeGlobalPower();
        Frames(30);  // half-way: a plain flight takes 1.03 s
        ASSERT_EQ(InUse(ePoolItem::FlyingUICoin), 1u);
        // The stored amount must not move until the icon lands, or the second close would have
        // nothing in flight to take into account.
        ASSERT_EQ(ResourcesManager::AvailableAmount(ResourceType::Power), 8.f);

        s.SetStaminaLevel(c.staminaLevel);
        s.SetPowerLevel(c.powerLevel);
        // Storing new levels does not update the player's global power by itself here; it is
        // computed again before the second close uses it.
        player().AddGlobalPower();
        ASSERT_EQ(player().GlobalPower(), c.globalPower);
        player().UpgradeGlobalPower();
        EXPECT_EQ(InUse(ePoolItem::FlyingUICoin), c.iconsAfterSecondClose);
        EXPECT_EQ(ResourcesManager::AvailableAmount(ResourceType::Power), c.storedAfterSecondClose);
        // If 30 frames are about half a flight, 90 more outlast both the first icon and one sent
        // by the second close.
        Frames(90);
        EXPECT_EQ(InUse(ePoolItem::FlyingUICoin), 0u);
        EXPECT_EQ(ResourcesManager::AvailableAmount(ResourceType::Power),
                  static_cast<float>(c.globalPower));
        player().UpgradeGlobalPower();  // settled: a third close changes nothing
        EXPECT_EQ(InUse(ePoolItem::FlyingUICoin), 0u);
    }
}

}  // namespace
