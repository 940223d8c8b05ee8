/*
 * Steps particle bursts through frames of 0.1 s and checks their count, motion, fading and
 * scaling. Playing only starts a cycle: the particles appear in the next frame at age 0 and grow
 * older from the frame after. The tests therefore run one frame for the burst before they count
 * time. Stopping lets live particles finish, while deactivating the object removes them at once.
 */
#include "engine/render/particle_burst.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

constexpr float kDt = 0.1f;

class ParticleBurstTest : public EngineFixture {
protected:
    ParticleBurst* Make(ParticleBurstSettings s) {
        auto* go = GameObject::Create("fx");
        go->transform().SetPosition({1, 2, 3});
        // The callback fills in the settings before the component is first enabled. Set
        // afterwards, playOnEnable would come too late to hold the burst back.
        return go->AddComponentWith<ParticleBurst>([&](ParticleBurst& p) { p.settings() = s; });
    }
    static ParticleBurstSettings Fixed(float lifetime) {
        ParticleBurstSettings s;
        s.count = 10;
        // Equal ends leave no spread, so all the particles die in the same frame.
        s.lifetime = {lifetime, lifetime};
        s.duration = 0.2f;
        return s;
    }
};

TEST_F(ParticleBurstTest, BurstComesInTheNextUpdateAtTheObjectsPosition) {
    ParticleBurst* fx = Make(Fixed(0.5f));
    EXPECT_TRUE(fx->isPlaying()) << "plays when enabled";
    EXPECT_EQ(fx->aliveCount(), 0);
    fx->transform().SetPosition({4, 5, 6});  // placed after activation, as pools do
    Frame(kDt);
    ASSERT_EQ(fx->aliveCount(), 10);
    for (const Particle& p : fx->particles()) {
        EXPECT_EQ(p.position, glm::vec3(4, 5, 6));
        EXPECT_FLOAT_EQ(p.age, 0.f);
    }
}

TEST_F(ParticleBurstTest, ParticlesLiveExactlyTheirLifetime) {
    ParticleBurst* fx = Make(Fixed(0.5f));
    Frame(kDt);  // burst
    Frames(4, kDt);
    EXPECT_EQ(fx->aliveCount(), 10) << "0.4 s old, still alive";
    EXPECT_TRUE(fx->isPlaying());
    Frame(kDt);
    EXPECT_EQ(fx->aliveCount(), 0) << "0.5 s old, gone";
    EXPECT_FALSE(fx->isPlaying()) << "a non-looping burst ends when its cycle and particles do";
}

TEST_F(ParticleBurstTest, MixedLifetimesDieOneByOneAndTheRestStayPacked) {
    ParticleBurstSettings s = Fixed(0.f);
    s.count = 50;
    s.lifetime = {0.05f, 1.f};
    ParticleBurst* fx = Make(s);
    Frame(kDt);
    int previous = fx->aliveCount();
    // Ten frames after the burst make 1 s, the longest lifetime allowed, so none may be left at
    // the end.
    for (int i = 0; i < 10; ++i) {
        Frame(kDt);
        EXPECT_LE(fx->aliveCount(), previous);
        previous = fx->aliveCount();
        // A dead particle left among the packed live ones would show an age at or past its
        // lifetime.
        for (const Particle& p : fx->particles()) EXPECT_LT(p.age, p.lifetime);
    }
    EXPECT_EQ(fx->aliveCount(), 0);
}

TEST_F(ParticleBurstTest, GravityBendsThePathAndFadeLowersOpacity) {
    ParticleBurstSettings s = Fixed(1.f);
    s.count = 1;
    s.speed = {0.f, 0.f};
    s.gravity = {0.f, -10.f, 0.f};
    ParticleBurst* fx = Make(s);
    Frame(kDt);
    // Half a second of gravity from rest: -10 × 0.5 gives the velocity of -5. The height starts at
    // 2, where Make puts the object.
    Frames(5, kDt);
    ASSERT_EQ(fx->aliveCount(), 1);
    const Particle& p = fx->particles()[0];
    EXPECT_NEAR(p.velocity.y, -5.f, 1e-4f);
    // Semi-implicit steps: 10 × dt² × (1 + 2 + … + 5).
    EXPECT_NEAR(p.position.y, 2.f - 1.5f, 1e-4f);
    // Half of the 1 s lifetime is over, so opacity is down to 0.5.
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
}

TEST_F(ParticleBurstTest, CapacityCutsABurstShort) {
    ParticleBurstSettings s = Fixed(1.f);
    // Room for 4 out of a burst of 10: the other 6 are dropped, not held back for later.
    s.maxParticles = 4;
    s.count = 10;
    ParticleBurst* fx = Make(s);
    Frame(kDt);
    EXPECT_EQ(fx->aliveCount(), 4);
}

TEST_F(ParticleBurstTest, LoopingBurstsEveryCycleUntilStopped) {
    ParticleBurstSettings s = Fixed(1.f);
    s.count = 3;
    s.looping = true;
    s.duration = 0.2f;
    ParticleBurst* fx = Make(s);
    Frame(kDt);      // first burst
    // Two frames make 0.2 s, the whole duration. The first three particles live for 1 s, so the
    // new three join them to make 6.
    Frames(2, kDt);  // the cycle ends: a second burst
    EXPECT_EQ(fx->aliveCount(), 6);
    fx->Stop();
    EXPECT_FALSE(fx->isPlaying());
    // In 0.4 s a burst still looping would add two more cycles, while the oldest particles reach
    // only 0.6 s of their 1 s. The count thus stays at 6 only if Stop ended the looping.
    Frames(4, kDt);
    EXPECT_EQ(fx->aliveCount(), 6) << "stopping leaves live particles to finish";
}

TEST_F(ParticleBurstTest, PlayWhileLiveAddsABurstAndDisablingClears) {
    ParticleBurstSettings s = Fixed(1.f);
    s.count = 2;
    s.playOnEnable = false;
    ParticleBurst* fx = Make(s);
    Frame(kDt);
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_EQ(fx->aliveCount(), 0);
    fx->Play();
    Frame(kDt);
    // The first two particles are still alive; playing again must add two to them and not start
    // over.
    fx->Play();
    Frame(kDt);
    EXPECT_EQ(fx->aliveCount(), 4);
    fx->gameObject().SetActive(false);
    EXPECT_EQ(fx->aliveCount(), 0);
    EXPECT_FALSE(fx->isPlaying());
}

TEST_F(ParticleBurstTest, ObjectScaleShrinksSizeAndSpeed) {
    ParticleBurstSettings s = Fixed(1.f);
    s.count = 1;
    s.size = {0.2f, 0.2f};
    s.speed = {2.f, 2.f};
    s.gravity = glm::vec3(0.f);
    auto* go = GameObject::Create("hit");
    // The scale multiplies both values: size 0.2 × 0.35 = 0.07 and speed 2 × 0.35 = 0.7.
    go->transform().SetLocalScale(glm::vec3(0.35f));
    auto* fx = go->AddComponentWith<ParticleBurst>([&](ParticleBurst& p) { p.settings() = s; });
    Frame(kDt);
    ASSERT_EQ(fx->aliveCount(), 1);
    EXPECT_NEAR(fx->particles()[0].size, 0.07f, 1e-6f);
    EXPECT_NEAR(glm::length(fx->particles()[0].velocity), 0.7f, 1e-5f);
}

}  // namespace
}  // namespace engine
