/*
 * Checks how a Rigidbody answers forces, torques, constraints, mass changes and changes of state.
 * Most scenes start from a ball without gravity, so that the push under test is the one thing that
 * moves it. Impulses and velocity changes can be read back at once, while forces and accelerations
 * need a frame to act. The last test follows sleeping bodies through the loss of their support.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/physics/sphere_collider.h"
#include "tests/engine/physics/physics_scene.h"

namespace physics_test {
namespace {

using RigidbodyTest = PhysicsFixture;

// Places the object before adding the body, so the body starts at the given spot. The GameObject
// owns the returned body, which is why the looping tests destroy the object and must not use the
// pointer afterwards.
Rigidbody* MakeBall(const glm::vec3& at, float mass, bool gravity = false) {
    GameObject* go = GameObject::Create("ball");
    go->transform().SetPosition(at);
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetMass(mass);
    rb->SetUseGravity(gravity);
    go->AddComponent<SphereCollider>();
    return rb;
}

// Compares component by component, so a failure names the axis that is off.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps, const char* what) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

// Force 10 on mass 2 gives at most a speed of 5. At distance 1 of radius 4 the factor is 1 - 1/4,
// so 3.75 remains. Raising the upwards value to 1 lowers the centre to (-1, -1, 0) for the
// direction alone: the speed stays 3.75 because the falloff still uses distance 1. Radius 0
// switches the falloff off.
TEST_F(RigidbodyTest, ExplosionPushesAwayFromItsCentreFallingOffToItsRadius) {
    const float s = std::sqrt(0.5f);
    struct Case {
        const char* what;
        glm::vec3 centre;
        float radius, upwards;
        glm::vec3 velocity;  // of a body of mass 2 at the origin, force 10, as an impulse
    } cases[] = {
        {"a quarter of the way out", {-1, 0, 0}, 4, 0, {3.75f, 0, 0}},
        {"lowered centre tilts it up", {-1, 0, 0}, 4, 1, {3.75f * s, 3.75f * s, 0}},
        {"radius 0 reaches everywhere", {0, 0, 30}, 0, 0, {0, 0, -5}},
        {"outside the radius", {-5, 0, 0}, 4, 0, {0, 0, 0}},
        {"at the very edge", {0, -4, 0}, 4, 0, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        Rigidbody* rb = MakeBall({0, 0, 0}, 2);
        rb->AddExplosionForce(10, c.centre, c.radius, c.upwards, ForceMode::Impulse);
        ExpectNear(rb->velocity(), c.velocity, 1e-5f, c.what);
        DestroyImmediate(&rb->gameObject());
    }
}

// With a push of 6 on mass 2, Force divides by mass and multiplies by time (0.05), Acceleration
// just multiplies by time (0.1), Impulse just divides by mass (3), and VelocityChange does neither
// (6).
TEST_F(RigidbodyTest, ForceModesScaleByMassAndTime) {
    const float dt = 1.f / 60.f;
    struct Case {
        ForceMode mode;
        float velocityAfterOneStep;  // mass 2, push of 6 along x
    } cases[] = {
        {ForceMode::Force, 3 * dt},
        {ForceMode::Acceleration, 6 * dt},
        {ForceMode::Impulse, 3},
        {ForceMode::VelocityChange, 6},
    };
    for (const auto& c : cases) {
        Rigidbody* rb = MakeBall({0, 0, 0}, 2);
        rb->AddForce({6, 0, 0}, c.mode);
        Frame();
        EXPECT_NEAR(rb->velocity().x, c.velocityAfterOneStep, 1e-5f) << static_cast<int>(c.mode);
        Frame();  // forces last one step only
        EXPECT_NEAR(rb->velocity().x, c.velocityAfterOneStep, 1e-5f) << static_cast<int>(c.mode);
        DestroyImmediate(&rb->gameObject());
    }
}

TEST_F(RigidbodyTest, RelativeForceAndTorqueFollowTheBody) {
    Rigidbody* rb = MakeBall({0, 0, 0}, 1);
    // The rotation is set through the transform and has to count for the relative push right away,
    // before a frame has run.
    rb->transform().SetRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0)));
    rb->AddRelativeForce({0, 0, 2}, ForceMode::VelocityChange);  // its forward is world +x
    ExpectNear(rb->velocity(), {2, 0, 0}, 1e-5f, "relative");
    rb->AddTorque({0, 3, 0}, ForceMode::VelocityChange);
    ExpectNear(rb->angularVelocity(), {0, 3, 0}, 1e-5f, "torque");
}

// Frozen axes are compared exactly, because a body that drifted and was pulled back would leave a
// small remainder. The free axes cover 1 unit a second for half a second, hence 0.5.
TEST_F(RigidbodyTest, ConstraintsFreezeAxes) {
    MakeFloor(-10);
    Rigidbody* held = MakeBall({0, 0, 0}, 1, /*gravity=*/true);
    held->SetConstraints(RigidbodyConstraints::FreezePositionY |
                         RigidbodyConstraints::FreezeRotation);
    held->AddForce({1, 5, 1}, ForceMode::VelocityChange);
    held->AddTorque({4, 4, 4}, ForceMode::VelocityChange);
    Frames(30);
    const glm::vec3 p = held->transform().position();
    EXPECT_EQ(p.y, 0.f);
    EXPECT_NEAR(p.x, 0.5f, 1e-4f);
    EXPECT_NEAR(p.z, 0.5f, 1e-4f);
    EXPECT_EQ(held->angularVelocity(), glm::vec3(0));
    EXPECT_EQ(held->transform().rotation(), glm::quat(1, 0, 0, 0));

    Rigidbody* pinned = MakeBall({5, 0, 0}, 1, true);
    pinned->SetConstraints(RigidbodyConstraints::FreezeAll);
    // Radius 0 means full strength at this distance, and the centre lies below and beside the
    // ball, so the push has a part along both x and y.
    pinned->AddExplosionForce(100, {4, -1, 0}, 0, 0, ForceMode::Impulse);
    Frames(30);
    EXPECT_EQ(pinned->transform().position(), glm::vec3(5, 0, 0));
}

TEST_F(RigidbodyTest, KinematicBodiesIgnoreForcesUntilReleased) {
    Rigidbody* rb = MakeBall({0, 0, 0}, 1, /*gravity=*/true);
    rb->SetIsKinematic(true);
    rb->AddForce({10, 0, 0}, ForceMode::Impulse);
    rb->SetVelocity({0, 5, 0});
    Frames(10);
    EXPECT_EQ(rb->transform().position(), glm::vec3(0));
    // Neither the impulse nor the upward velocity of 5 may be waiting for the release. Ten frames
    // of gravity alone bring the speed to about -1.6 and the height below -0.1, whereas a kept
    // velocity would carry the ball upwards.
    rb->SetIsKinematic(false);
    Frames(10);
    EXPECT_LT(rb->transform().position().y, -0.1f);
    EXPECT_LT(rb->velocity().y, -1.f);
}

TEST_F(RigidbodyTest, MassChangesTheResponseAtOnce) {
    Rigidbody* rb = MakeBall({0, 0, 0}, 1);
    rb->SetMass(4);
    // The new mass counts without a frame in between: 8 / 4 = 2, where the old mass would give 8.
    rb->AddForce({8, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(rb->velocity().x, 2.f, 1e-6f);
}

TEST_F(RigidbodyTest, BodyOutsideTheWorldIgnoresCalls) {
    Rigidbody* rb = MakeBall({0, 0, 0}, 1);
    rb->gameObject().SetActive(false);
    // An impulse given while the object is inactive is dropped and not saved up: after
    // reactivation and a frame the ball is still at the origin.
    rb->AddForce({1, 0, 0}, ForceMode::Impulse);
    EXPECT_EQ(rb->velocity(), glm::vec3(0));
    EXPECT_FALSE(rb->IsSleeping());
    rb->gameObject().SetActive(true);
    Frame();
    EXPECT_EQ(rb->transform().position(), glm::vec3(0));
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

// A body asleep on another wakes when what held it up goes, whether the parts under it are
// taken away or the whole body under it leaves the world; otherwise it would sleep on in the
// air. A body the change did not touch sleeps on.
TEST_F(RigidbodyTest, ABodyAsleepOnAnotherWakesWhenWhatHeldItUpGoes) {
    for (const bool wholeBody : {false, true}) {
        SCOPED_TRACE(wholeBody ? "the body under it leaves" : "the parts under it go");
        Block under = MakeBlock(2, 1.f, {0, 0, 0}, true, false);
        // Freezing holds the lower block in mid-air without a floor, while it remains a dynamic
        // body.
        under.body->SetConstraints(RigidbodyConstraints::FreezeAll);
        GameObject* go = GameObject::Create("resting");
        go->transform().SetPosition({0.f, 0.76f, 0.f});
        auto* resting = go->AddComponent<Rigidbody>();
        go->AddComponent<BoxCollider>(glm::vec3(0.f), glm::vec3(0.5f));
        GameObject* apart = GameObject::Create("apart");
        apart->transform().SetPosition({20.f, 0.76f, 0.f});
        auto* far = apart->AddComponent<Rigidbody>();
        // Without gravity this box hangs still and falls asleep with no support, which makes it
        // the control that must not be woken.
        far->SetUseGravity(false);
        apart->AddComponent<BoxCollider>(glm::vec3(0.f), glm::vec3(0.5f));
        Frames(300);  // five seconds: both come to rest and fall asleep
        ASSERT_TRUE(resting->IsSleeping());
        ASSERT_TRUE(far->IsSleeping());
        const float restingAt = go->transform().position().y;
        if (wholeBody) {
            Destroy(under.root);
        } else {
            // The lower body stays in the world here and just loses its colliders, so the waking
            // cannot rest on a body being removed.
            for (BoxCollider* voxel : under.voxels) voxel->SetEnabled(false);
        }
        // A third of a second of free fall covers about half a unit, far more than the 0.1 asked
        // for below.
        Frames(20);
        EXPECT_FALSE(resting->IsSleeping());
        EXPECT_LT(go->transform().position().y, restingAt - 0.1f);
        EXPECT_TRUE(far->IsSleeping());
        // The next pass puts its objects in the same places, so this pass has to clear away its
        // own. The lower block is already gone in the whole-body case.
        DestroyImmediate(go);
        DestroyImmediate(apart);
        if (!wholeBody) DestroyImmediate(under.root);
        Frame();
    }
}

}  // namespace
}  // namespace physics_test
