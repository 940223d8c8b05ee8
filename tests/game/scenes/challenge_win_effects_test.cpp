/*
 * Checks that the bursts built for a challenge are handed to it idle, close to the given centre,
 * and emit once played.
 */
#include "game/scenes/challenge_win_effects.h"

#include <glm/geometric.hpp>

#include "engine/render/particle_burst.h"
#include "game/challenges/timer_challenge.h"
#include "tests/support/game_fixture.h"

namespace {

using ChallengeWinEffectsTest = GameFixture;

TEST_F(ChallengeWinEffectsTest, BurstsRoundTheBlockWaitForAWin) {
    auto* challenge = engine::GameObject::Create("challenge")->AddComponent<TimerChallenge>();
    const glm::vec3 centre{3.f, 1.f, -2.f};
    scenes::BuildChallengeWinEffects(*challenge, centre);
    ASSERT_EQ(challenge->_AllCompeteParticle.size(), 3u);
    // Five frames give a burst that starts by itself time to show up as playing or with live
    // particles.
    Frames(5);
    for (const engine::Ref<engine::ParticleBurst>& burst : challenge->_AllCompeteParticle) {
        ASSERT_TRUE(burst);
        EXPECT_FALSE(burst->isPlaying());
        EXPECT_EQ(burst->aliveCount(), 0);
        EXPECT_LT(glm::distance(burst->transform().position(), centre), 1.5f);
    }
    // Playing one by hand shows that the stillness above was waiting, not a burst unable to emit.
    challenge->_AllCompeteParticle[0]->Play();
    Frame();
    EXPECT_GT(challenge->_AllCompeteParticle[0]->aliveCount(), 0);
}

}  // namespace
