/*
 * Checks how taps become attacks and what attacks cost. A tap casts from the camera and, if it
 * hits, starts a throw that blocks further taps; the release then spends stamina and opens the way
 * for the next. At zero stamina the player is tired until enough has come back, and the face
 * follows mood and state. The player here has no animator, so tests call attacked() themselves in
 * place of the animation's release. A second fixture checks the wider cast that finds the last
 * voxels of a block.
 */
#include "game/player/player_attack.h"

#include <glm/geometric.hpp>

#include "engine/tween/tween.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/persistence/storage_manager.h"
#include "tests/game/blocks/block_fixture.h"
#include "tests/game/player/player_scene.h"

namespace {

class PlayerAttackTest : public PlayerFixture {
protected:
    // The camera is created before the player, which must end up holding the main camera.
    PlayerAttackTest() {
        AddCamera();
        AddTarget();
        player = AddBarePlayer();
    }
    PlayerAttack& attack() { return player->_PlayerAttack; }
    // One accepted tap followed by its release moment.
    void Attack() {
        TapAt({0, 0, 0});
        attack().attacked();
    }

    Player* player;
};

TEST_F(PlayerAttackTest, AFreshPlayerStartsFullWithTheStoredLevels) {
    EXPECT_EQ(attack().maxStamina, 10);
    EXPECT_EQ(attack().currentStamina, 10);
    EXPECT_EQ(attack().baseRecoveryRate, 1);
    EXPECT_EQ(attack().mainCamera.get(), engine::Camera::main());
}

TEST_F(PlayerAttackTest, TenAttacksTireAFreshPlayerWhoRecoversAtAThirdAndAHalf) {
    // At level 1 an attack costs 1, since 1 / 3.2 + 1 is 1.3 and the fraction is dropped. Nine
    // attacks therefore leave 1, and the tenth empties the bar.
    for (int i = 0; i < 9; ++i) Attack();
    EXPECT_EQ(attack().currentStamina, 1);
    EXPECT_EQ(player->PlayerStates(), ePlayerStates::Idle);
    Attack();
    EXPECT_EQ(attack().currentStamina, 0);
    EXPECT_EQ(player->PlayerStates(), ePlayerStates::Tired);
    EXPECT_EQ(FaceOf(*player), "tired");

    Frames(119);  // the 2 s delay has not run out yet
    EXPECT_EQ(attack().currentStamina, 0);
    Frames(2 + 204);  // 3.4 s of recovery at 1 per second
    EXPECT_NEAR(attack().currentStamina, 3.4f, 0.05f);
    EXPECT_EQ(player->PlayerStates(), ePlayerStates::Tired);
    // Eight more frames add about 0.13, which takes the stamina from 3.4 past the 3.5 or so at
    // which tiredness ends.
    Frames(8);
    EXPECT_EQ(player->PlayerStates(), ePlayerStates::Idle);
    EXPECT_EQ(FaceOf(*player), "idle");
    EXPECT_NEAR(attack().currentStamina, 3.5f, 0.05f);
}

TEST_F(PlayerAttackTest, ATiredPlayerIgnoresTaps) {
    for (int i = 0; i < 10; ++i) Attack();
    ASSERT_EQ(player->PlayerStates(), ePlayerStates::Tired);
    // _TotalHit counts accepted taps only, so an unchanged count shows that the tap was turned
    // away before it had any effect.
    const int taps = attack()._TotalHit;
    TapAt({0, 0, 0});
    EXPECT_FALSE(attack()._IsThrowing);
    EXPECT_EQ(attack()._TotalHit, taps);
}

TEST_F(PlayerAttackTest, ATapBeforeTheReleaseIsIgnored) {
    TapAt({0, 0, 0});
    EXPECT_TRUE(attack()._IsThrowing);
    EXPECT_EQ(attack()._TotalHit, 1);
    TapAt({0, 0, 0});
    EXPECT_EQ(attack()._TotalHit, 1);
    attack().attacked();
    EXPECT_FALSE(attack()._IsThrowing);
    TapAt({0, 0, 0});
    EXPECT_EQ(attack()._TotalHit, 2);
}

TEST_F(PlayerAttackTest, AMissedTapDoesNothingAndCostsNothing) {
    // A point in the corner of the screen, where the ray passes beside the target box.
    TapAtScreen({2, 2});
    EXPECT_FALSE(attack()._IsThrowing);
    EXPECT_EQ(attack()._TotalHit, 0);
    EXPECT_FALSE(engine::IsTweening(&player->transform()));
    EXPECT_EQ(attack().currentStamina, 10);
}

TEST_F(PlayerAttackTest, ATapOnALayerOutsideTheMaskMisses) {
    // The target box was never given a layer, so a mask holding only layer 7 leaves it out.
    attack()._TargetLayer = engine::LayerMask::Of(7);
    TapAt({0, 0, 0});
    EXPECT_FALSE(attack()._IsThrowing);
}

TEST_F(PlayerAttackTest, AnAcceptedTapTurnsThePlayerToTheHitOverAFifthOfASecond) {
    // The player starts a quarter turn round, so that there is a real turn to observe. The tween
    // lasts 12 frames: at 6 it must still be running, and at 14 it must be done.
    player->transform().SetRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0)));
    engine::GameObject::Find("Target")->transform().SetPosition({2, 0, 0});
    TapAt({2, 0, 0});
    ASSERT_TRUE(attack()._IsThrowing);
    Frames(6);
    EXPECT_TRUE(engine::IsTweening(&player->transform()));
    Frames(8);
    const glm::vec3 forward = player->transform().forward();
    // The player stands at (0, 0, -3), so the direction to the hit is (x, 0, z + 3). Height is
    // left out because the player must stay upright while turning.
    const glm::vec3 wanted =
        glm::normalize(glm::vec3(attack().hit.point.x, 0, attack().hit.point.z + 3));
    EXPECT_NEAR(glm::dot(glm::normalize(glm::vec3(forward.x, 0, forward.z)), wanted), 1.f, 1e-3f);
    EXPECT_NEAR(forward.y, 0.f, 1e-4f);
}

TEST_F(PlayerAttackTest, TheFractionIsDroppedBeforeTheCostIsTaken) {
    StorageManager::Instance()->SetPowerLevel(4);
    ASSERT_EQ(PlayerAttack::AttackCost(1.f, 4), 2);
    // The 4.7 is first cut to 4, and the cost of 2 then leaves exactly 2. Subtracting first would
    // leave 2.7.
    attack().currentStamina = 4.7f;
    attack().attacked();
    EXPECT_EQ(attack().currentStamina, 2);
    EXPECT_EQ(attack().recoveryCooldown, 2);
}

// The cost is multiplier × level / 3.2 + 1 with the fraction dropped: 2 × 3 gives 2.875 and so 2,
// and 10 × 10 gives 32.25 and so 32. The added 1 means that even a multiplier of 0 costs 1.
TEST(PlayerAttackCost, IsTheTruncatedShareOfThePower) {
    struct Case {
        float multiplier;
        int level;
        int cost;
    };
    for (const Case& c : {Case{1, 1, 1}, Case{2, 3, 2}, Case{1.1f, 3, 2}, Case{1, 7, 3},
                          Case{10, 10, 32}, Case{0, 5, 1}})
        EXPECT_EQ(PlayerAttack::AttackCost(c.multiplier, c.level), c.cost)
            << c.multiplier << " x " << c.level;
}

TEST_F(PlayerAttackTest, PowerModeAndTirednessSpendNothing) {
    player->PlayPowerMode();
    attack().attacked();
    EXPECT_EQ(attack().currentStamina, 10);
    // No cooldown starts either, so an attack in power mode does not hold up recovery.
    EXPECT_EQ(attack().recoveryCooldown, 0);
}

TEST_F(PlayerAttackTest, UpgradingStaminaAtFullRaisesTheCapacityOnly) {
    auto* text = engine::GameObject::Create("Text")->AddComponent<engine::ui::Text>();
    attack()._StaminaText = text;
    attack().UpdateTexts();
    EXPECT_EQ(text->text(), "10/10");
    attack().UpgradeStamina();
    EXPECT_EQ(StorageManager::Instance()->StaminaLevel(), 2);
    EXPECT_EQ(attack().maxStamina, 20);
    // The upgrade must not refill the bar: the new capacity is 20, but the player keeps the 10 he
    // had.
    EXPECT_EQ(attack().currentStamina, 10);
    EXPECT_EQ(text->text(), "10/20");
    attack().maxStamina = 12.5f;
    attack().currentStamina = 3.9f;
    attack().UpdateTexts();
    // The two halves are written differently: the current value loses its fraction, while the
    // capacity keeps its own.
    EXPECT_EQ(text->text(), "3/12.5");
}

// Bound after the player's activation, as the scene binds them, the bar and its text show the
// true stamina from the first frame, after every spend and at every recovery tick.
TEST_F(PlayerAttackTest, TheStaminaBarAndTextAlwaysShowTheTrueStamina) {
    auto* slider = engine::GameObject::Create("Bar")->AddComponent<engine::ui::Slider>();
    auto* text = engine::GameObject::Create("Text")->AddComponent<engine::ui::Text>();
    attack().staminaSlider = slider;
    attack()._StaminaText = text;
    // Run after every step. The trace adds the moment to a failure message, which would otherwise
    // point at the same line for hundreds of checks.
    auto expectShown = [&](const std::string& when) {
        SCOPED_TRACE(when);
        EXPECT_FLOAT_EQ(slider->maxValue(), attack().maxStamina);
        EXPECT_FLOAT_EQ(slider->value(), attack().currentStamina);
        EXPECT_EQ(text->text(), std::to_string(static_cast<int>(attack().currentStamina)) + "/" +
                                    std::to_string(static_cast<int>(attack().maxStamina)));
    };
    Frame();
    expectShown("first frame");
    EXPECT_EQ(text->text(), "10/10");
    for (int spend = 1; spend <= 4; ++spend) {
        Attack();
        expectShown("spend " + std::to_string(spend));
    }
    EXPECT_EQ(text->text(), "6/10");
    for (int frame = 0; frame < 250; ++frame) {
        Frame();
        expectShown("frame " + std::to_string(frame) + " of the wait and the recovery");
    }
    EXPECT_EQ(text->text(), "8/10");  // 2 s of waiting, then over 2 s at 1 per second
}

TEST_F(PlayerAttackTest, UpgradingRecoveryRaisesTheRateToTheNewLevel) {
    attack().UpgradeRecoverySpeed();
    EXPECT_EQ(StorageManager::Instance()->StaminaRecovery(), 2);
    EXPECT_EQ(attack().baseRecoveryRate, 2);
    // Stamina is lowered by hand, so no cooldown is running and recovery starts at once: half a
    // second at 2 per second adds 1.
    attack().currentStamina = 5;
    Frames(30);
    EXPECT_NEAR(attack().currentStamina, 6, 0.02f);
}

TEST_F(PlayerAttackTest, TheThirdTapShowsTheAngryFaceUntilABlockIsPaidOut) {
    Attack();
    Attack();
    // The bare player's material has no texture yet, and FaceOf reports that as an empty name.
    EXPECT_EQ(FaceOf(*player), "");
    Attack();
    EXPECT_EQ(FaceOf(*player), "angry");
    player->PlayerHappy();
    // The payout sets the count back to zero, so it takes three new taps, not one, to make the
    // player angry again.
    EXPECT_EQ(attack()._TotalHit, 0);
    EXPECT_EQ(FaceOf(*player), "happy");
    Attack();
    Attack();
    EXPECT_EQ(FaceOf(*player), "happy");
    Attack();
    EXPECT_EQ(FaceOf(*player), "angry");
}

TEST_F(PlayerAttackTest, InPowerModeTapsDoNotAnger) {
    player->PlayPowerMode();
    for (int i = 0; i < 3; ++i) Attack();
    // Taps are still counted in power mode; only the change of face is held back.
    EXPECT_EQ(attack()._TotalHit, 3);
    EXPECT_EQ(FaceOf(*player), "power");
}

TEST_F(PlayerAttackTest, TheSuperRollFollowsTheStoredChance) {
    int supers = 0;
    for (int i = 0; i < 2000; ++i) supers += attack().checkProbabilityOfSuperAmmo();
    // About 20 of 2,000 rolls should succeed, so a limit of 60 leaves chance plenty of room.
    EXPECT_LT(supers, 60);                                       // about 1 %
    StorageManager::Instance()->SetSuperPickAxePowerProb(9900);  // threshold 100.011: always
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(attack().checkProbabilityOfSuperAmmo());
    StorageManager::Instance()->SetSuperPickAxePowerProb(-100);  // threshold below 0: never
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(attack().checkProbabilityOfSuperAmmo());
}

TEST_F(PlayerAttackTest, DeactivationStopsListeningToTaps) {
    player->gameObject().SetActive(false);
    TapAt({0, 0, 0});
    EXPECT_EQ(attack()._TotalHit, 0);
    player->gameObject().SetActive(true);
    TapAt({0, 0, 0});
    // The count is 1 and not 2, because the tap made while inactive was never taken in.
    EXPECT_EQ(attack()._TotalHit, 1);
}

}  // namespace

// ---- taps beside the last few voxels of a part

namespace {

class LastFewTapTest : public BlockFixture {
protected:
    // Casts with the ordinary tap radius, to prove that a ray misses by the normal rule before the
    // wider cast is tried.
    static bool NarrowCast(const engine::Ray& ray) {
        engine::RaycastHit hit;
        return engine::Physics::SphereCast(ray.origin, PlayerAttack::kCastRadius, ray.direction,
                                           hit, 50.f);
    }
    // Used without a player or a scene camera: CastAtTheLastFew gets its ray from the test.
    PlayerAttack attack;
};

// A speck is hard to see and to hit: a tap 0.55 beside the last few voxels reaches them. The
// same tap beside a whole block, which is plain to see, does not.
TEST_F(LastFewTapTest, ATapBesideTheLastFewVoxelsReachesThemAndBesideAWholeBlockDoesNot) {
    DestructibleCube* cube = MakeCube(10);  // 1,000 voxels 0.1 apart, centres -0.45 .. 0.45
    // The ray runs at x = 1, which is 0.55 from the nearest voxel centres at 0.45.
    const engine::Ray besideTheBlock{{1.f, -0.45f, -5.f}, {0.f, 0.f, 1.f}};
    engine::RaycastHit found;
    EXPECT_FALSE(NarrowCast(besideTheBlock));
    EXPECT_FALSE(attack.CastAtTheLastFew(besideTheBlock, found));

    // Down to the row x = 0, y = 0 along z (centres at x = y = -0.45), then one hit.
    for (int i = 0; i < 1000; ++i) {
        const Cell c = cube->voxels->occupancy().CellOf(i);
        if (c.x == 0 && c.y == 0) continue;
        // Voxels are taken out directly and handed to the pool, without a hit. The cube does not
        // learn of it that way, hence the recount after the loop.
        pools->BackToPool(cube->voxels->Take(i), ePoolItem::CubeCreator);
    }
    cube->RecountRemainingVoxels();
    // The radius is far below the 0.1 spacing, so this removes just the voxel at the end of the
    // row and leaves 9 of 10.
    cube->DestroyVoxelsAt(cube->voxels->At(0, 0, 9)->transform().position(), 0.001f);
    ASSERT_EQ(cube->voxels->count(), 9);
    // The row lies at x = -0.45, so this ray is again 0.55 away. The last ray, at x = 0.45, is 0.9
    // away and out of reach even for the wider cast.
    const engine::Ray besideTheRow{{0.1f, -0.45f, -5.f}, {0.f, 0.f, 1.f}};
    EXPECT_FALSE(NarrowCast(besideTheRow));
    ASSERT_TRUE(attack.CastAtTheLastFew(besideTheRow, found));
    EXPECT_EQ(found.collider->gameObject().GetComponentInParent<DestructibleCube>(), cube);
    const engine::Ray farFromTheRow{{0.45f, -0.45f, -5.f}, {0.f, 0.f, 1.f}};
    EXPECT_FALSE(attack.CastAtTheLastFew(farFromTheRow, found));
}

}  // namespace
