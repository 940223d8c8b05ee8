/*
 * Checks the flights that carry a projectile from where it is to a target: a hop, a two-part arc
 * and a straight line. Each test launches a flight, steps frames and looks at the position on the
 * way and at how often and where OnKill came. A flight has to end exactly once, at its target,
 * unless a newer one replaces it. The last two tests cover loading the flight's settings from
 * JSON.
 */
#include "game/player/parabolic_projectile.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/io/paths.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scratch_dir.h"

namespace {

// Counts how its flights end.
class FakeProjectile : public engine::Component, public IProjectile {
public:
    ePoolItem ProjectileType() const override { return ePoolItem::Axe; }
    engine::Transform& Transform() override { return transform(); }
    void Setup(float, engine::Transform*, glm::vec3) override {}
    void Setup(float, engine::Transform*, engine::Transform*) override {}
    void Setup(float, glm::vec3, engine::Transform*) override {}
    // Keeps the position at the moment of the call, so a test can step a few frames past the
    // landing and still check where it happened.
    void OnKill() override {
        ++kills;
        killedAt = transform().position();
    }
    int kills = 0;
    glm::vec3 killedAt{0};
};

class ParabolicProjectileTest : public EngineFixture {
protected:
    // With a speed of 1 these flights last one second, so 30 frames is half way and 61 is just
    // past the end. The jump power of 2 is the height of the peak.
    ParabolicProjectileTest() {
        projectile = engine::GameObject::Create("Axe")->AddComponent<FakeProjectile>();
        flight.m_JumpPower = 2;
        flight.m_Speed = 1;
    }
    glm::vec3 At() const { return projectile->transform().position(); }

    FakeProjectile* projectile;
    ParabolicProjectile flight;
};

TEST_F(ParabolicProjectileTest, AHopPeaksHalfWayAndLandsOnThePoint) {
    flight.Move(*projectile, glm::vec3(4, 0, 0));
    Frames(30);
    EXPECT_NEAR(At().x, 2, 0.05f);
    EXPECT_NEAR(At().y, 2, 0.05f);
    EXPECT_EQ(projectile->kills, 0);
    Frames(31);
    EXPECT_EQ(projectile->kills, 1);
    EXPECT_NEAR(glm::distance(projectile->killedAt, glm::vec3(4, 0, 0)), 0, 1e-4f);
}

// The target moves away after 10 frames, yet the flight must still end at the point it had at
// launch.
TEST_F(ParabolicProjectileTest, TheTargetTransformIsReadAtLaunchNotFollowed) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform().SetPosition({0, 0, 3});
    flight.Move(*projectile, target->transform());
    Frames(10);
    target->transform().SetPosition({9, 9, 9});
    Frames(55);
    EXPECT_NEAR(glm::distance(projectile->killedAt, glm::vec3(0, 0, 3)), 0, 1e-4f);
}

TEST_F(ParabolicProjectileTest, TheOffsetFormTakesItsOwnHeightAndDuration) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform().SetPosition({2, 0, 0});
    // The offset is added to the target, so the landing point is (2, 1, 0). The last argument
    // replaces the fixture's one second by half a second, which is why 15 and 31 frames are the
    // checkpoints here.
    flight.Move(*projectile, target->transform(), glm::vec3(0, 1, 0), 0.5f, 0.5f);
    Frames(15);
    EXPECT_NEAR(At().y, 0.5f + 0.5f, 0.05f);  // half way up from 0 to 1, plus the hop
    Frames(16);
    EXPECT_EQ(projectile->kills, 1);
    EXPECT_NEAR(glm::distance(projectile->killedAt, glm::vec3(2, 1, 0)), 0, 1e-4f);
}

TEST_F(ParabolicProjectileTest, AnArcReachesItsApexInHalfTheTimeThenTheTarget) {
    flight.MoveInArc(*projectile, glm::vec3(4, 0, 0));
    Frames(30);
    EXPECT_NEAR(glm::distance(At(), glm::vec3(2, 2, 0)), 0, 0.02f);
    // The apex is a stage of the flight and must not count as its end.
    EXPECT_EQ(projectile->kills, 0);
    Frames(31);
    EXPECT_EQ(projectile->kills, 1);
    EXPECT_NEAR(glm::distance(projectile->killedAt, glm::vec3(4, 0, 0)), 0, 1e-4f);
}

TEST_F(ParabolicProjectileTest, AStraightFlightStaysOnTheLine) {
    flight.MoveStraight(*projectile, glm::vec3(0, 4, 0));
    Frames(30);
    EXPECT_NEAR(glm::distance(At(), glm::vec3(0, 2, 0)), 0, 0.05f);
    Frames(31);
    EXPECT_EQ(projectile->kills, 1);
}

// The arc is cut off after 40 of its 60 frames. The 62 frames that follow outlast both flights, so
// an arc still running would add a second kill or end at x = 4 instead of the origin.
TEST_F(ParabolicProjectileTest, ANewFlightStopsTheOldOneWithoutEndingIt) {
    flight.MoveInArc(*projectile, glm::vec3(4, 0, 0));
    Frames(40);
    flight.MoveStraight(*projectile, glm::vec3(0, 0, 0));
    Frames(62);
    EXPECT_EQ(projectile->kills, 1);
    EXPECT_NEAR(glm::distance(projectile->killedAt, glm::vec3(0)), 0, 1e-4f);
}

TEST_F(ParabolicProjectileTest, TheEaseRemapsTheWholeFlight) {
    // The curve is 1 from the start, so the projectile is at the full height of 4 within two
    // frames, although the flight's time has hardly begun.
    flight.m_Ease = engine::AnimationCurve::Constant(0, 1, 1);  // there at once
    flight.MoveStraight(*projectile, glm::vec3(0, 4, 0));
    Frames(2);
    EXPECT_NEAR(At().y, 4, 1e-4f);
}

TEST_F(ParabolicProjectileTest, TheBaseBehaviourMovesNothing) {
    ProjectileBehaviour none;
    none.Move(*projectile, glm::vec3(4, 0, 0));
    none.MoveInArc(*projectile, glm::vec3(4, 0, 0));
    // Seventy frames are longer than the one-second flights above, so a late move or kill would
    // show.
    Frames(70);
    EXPECT_EQ(At(), glm::vec3(0));
    EXPECT_EQ(projectile->kills, 0);
}

TEST(ParabolicProjectileAsset, TheShippedFlightLoads) {
    // A plain TEST has no fixture to set the asset root, so it is pointed at the source tree here.
    engine::Paths::SetAssetRoot(CLEAVE_SOURCE_DIR "/assets");
    auto loaded = ParabolicProjectile::Load();
    ASSERT_TRUE(loaded) << loaded.Error().message;
    EXPECT_GT(loaded->m_Speed, 0);
    EXPECT_GE(loaded->m_Ease.keys().size(), 2u);
}

TEST(ParabolicProjectileAsset, AFaultyFlightIsNamedWithItsField) {
    struct Case {
        const char* text;
        const char* field;
    };
    const char* ease = R"("m_Ease": [{"time": 0, "value": 0}, {"time": 1, "value": 1}])";
    // The closing brace is left off on purpose, so that a case can add further fields after the
    // valid curve.
    const std::string good = std::string("{") + ease;
    // The cases are, in order: no curve, a curve with a single key, no jump power, a speed of
    // zero, text where a number belongs, and a field the loader does not know.
    const Case cases[] = {
        {R"({"m_JumpPower": 1, "m_Speed": 0.5})", "m_Ease"},
        {R"({"m_Ease": [{"time": 0, "value": 0}], "m_JumpPower": 1, "m_Speed": 0.5})", "m_Ease"},
        {"", "m_JumpPower"},
        {R"(, "m_JumpPower": 1, "m_Speed": 0})", "m_Speed"},
        {R"(, "m_JumpPower": "high", "m_Speed": 0.5})", "m_JumpPower"},
        {R"(, "m_JumpPower": 1, "m_Speed": 0.5, "m_Sped": 1})", "m_Sped"},
    };
    engine::testing::ScratchDir dir;
    for (const Case& c : cases) {
        std::string text = c.text;
        // Text that starts with a comma continues `good`, and empty text just closes it, leaving
        // an object with only the curve. Text that starts with a brace is a whole document and is
        // used as it is.
        if (text.empty() || text[0] == ',') text = good + (text.empty() ? "}" : text);
        const auto file = dir.Write("Flight.json", text);
        auto loaded = ParabolicProjectile::Load(file.string());
        ASSERT_FALSE(loaded) << text;
        EXPECT_NE(loaded.Error().message.find("Flight.json"), std::string::npos);
        // The message has to name the field as well as the file. "m_Sped" is not part of
        // "m_Speed", so the misspelt key cannot match by way of the correct one.
        EXPECT_NE(loaded.Error().message.find(c.field), std::string::npos)
            << loaded.Error().message;
    }
}

}  // namespace
