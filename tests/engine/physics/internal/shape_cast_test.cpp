/*
 * Tests the sweeps of a sphere against a box, a sphere and a capsule, all centred on the origin
 * and unrotated. Hand-worked cases pin distance, point and normal for known contacts and name
 * casts that must miss. Random casts are then run through both these sweeps and Bullet's convex
 * cast, and a hit is also checked against the shape's own geometry, as Bullet's distance is only
 * good to about a millimetre.
 */
#include "engine/physics/internal/shape_cast.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <random>

#include "engine/physics/internal/bullet_math.h"

namespace engine::physics_internal {
namespace {

TEST(ShapeCastTest, SphereAgainstBoxFaceEdgeAndCorner) {
    const glm::vec3 h(1, 1, 1);
    // distance is how far the centre travels. In the edge case the centre passes 0.3 beside x = 1,
    // so at touch it is sqrt(0.25 - 0.09) = 0.4 short of z = -1, and 4 - 0.4 = 3.6. Just past the
    // corner it is sqrt(2 * 0.36 * 0.36) = 0.509 away, more than the radius of 0.5. A cast that
    // starts in touch with the box counts as a miss.
    struct Case {
        const char* what;
        glm::vec3 origin, dir;
        float radius;
        bool hits;
        float distance;
        glm::vec3 point, normal;
    } cases[] = {
        {"face", {0.3f, 0.2f, -5}, {0, 0, 1}, 0.5f, true, 3.5f, {0.3f, 0.2f, -1}, {0, 0, -1}},
        {"ray on the face", {0.3f, 0.2f, -5}, {0, 0, 1}, 0, true, 4, {0.3f, 0.2f, -1}, {0, 0, -1}},
        // Passing 0.3 beside the +x face, touching the edge at x = 1, z = -1.
        {"edge", {1.3f, 0, -5}, {0, 0, 1}, 0.5f, true, 4 - 0.4f, {1, 0, -1}, {0.6f, 0, -0.8f}},
        {"corner",
         {1.3f, 1.3f, -5},
         {0, 0, 1},
         0.5f,
         true,
         4 - std::sqrt(0.25f - 0.18f),
         {1, 1, -1},
         glm::normalize(glm::vec3(0.3f, 0.3f, -std::sqrt(0.07f)))},
        {"just past the corner", {1.36f, 1.36f, -5}, {0, 0, 1}, 0.5f, false, 0, {}, {}},
        {"past the face's reach", {1.6f, 0, -5}, {0, 0, 1}, 0.5f, false, 0, {}, {}},
        {"starts touching", {0, 0, -1.2f}, {0, 0, 1}, 0.5f, false, 0, {}, {}},
        {"starts inside", {0, 0, 0}, {0, 0, 1}, 0, false, 0, {}, {}},
        {"going away", {0, 0, -5}, {0, 0, -1}, 0.5f, false, 0, {}, {}},
    };
    for (const auto& c : cases) {
        CastHit hit;
        ASSERT_EQ(SweepSphereBox(c.origin, c.dir, c.radius, 100, h, hit), c.hits) << c.what;
        if (!c.hits) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-5f) << c.what;
        EXPECT_NEAR(glm::length(hit.point - c.point), 0, 1e-5f) << c.what;
        EXPECT_NEAR(glm::length(hit.normal - c.normal), 0, 1e-5f) << c.what;
    }
}

TEST(ShapeCastTest, SphereAndCapsuleSurfaces) {
    CastHit hit;
    // The surfaces meet when the centres are 1 + 0.5 apart, after 5 - 1.5 = 3.5; the same cast
    // with a reach of 3.4 stops short and misses.
    ASSERT_TRUE(SweepSphereSphere({0, 0, -5}, {0, 0, 1}, 0.5f, 100, 1, hit));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-6f);
    EXPECT_EQ(hit.point, glm::vec3(0, 0, -1));
    EXPECT_FALSE(SweepSphereSphere({0, 0, -5}, {0, 0, 1}, 0.5f, 3.4f, 1, hit));
    // Side wall, then the round end.
    ASSERT_TRUE(SweepSphereCapsule({-5, 0.7f, 0}, {1, 0, 0}, 0.25f, 100, 0.5f, 1, hit));
    EXPECT_NEAR(hit.distance, 4.25f, 1e-6f);
    EXPECT_NEAR(glm::length(hit.normal - glm::vec3(-1, 0, 0)), 0, 1e-6f);
    ASSERT_TRUE(SweepSphereCapsule({0, 5, 0}, {0, -1, 0}, 0, 100, 0.5f, 1, hit));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-6f);
    EXPECT_NEAR(glm::length(hit.point - glm::vec3(0, 1.5f, 0)), 0, 1e-6f);
    // y = 1.2 is inside the round end, which tops out at 1.5, so as with the box there is no hit.
    EXPECT_FALSE(SweepSphereCapsule({0, 1.2f, 0}, {0, 1, 0}, 0, 100, 0.5f, 1, hit));
}

// Bullet's generic convex cast, with a box margin small enough not to round it.
bool BulletCast(const btCollisionShape& shape, const glm::vec3& o, const glm::vec3& d, float r,
                float reach, float& distance) {
    btCollisionObject object;
    object.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    btTransform identity = btTransform::getIdentity();
    object.setWorldTransform(identity);
    btCollisionObjectWrapper wrap(nullptr, &shape, &object, identity, -1, -1);
    const btVector3 from = ToBt(o), to = ToBt(o + d * reach);
    btTransform a(btQuaternion::getIdentity(), from), b(btQuaternion::getIdentity(), to);
    btCollisionWorld::ClosestConvexResultCallback cb(from, to);
    btSphereShape sphere(r);
    btCollisionWorld::objectQuerySingleInternal(&sphere, a, b, &wrap, cb, 0);
    // The fraction runs from 0 at o to 1 at o + d * reach, so with d of unit length this is a
    // distance. A miss leaves the fraction at 1 and distance at reach.
    distance = cb.m_closestHitFraction * reach;
    return cb.hasHit();
}

TEST(ShapeCastTest, AgreesWithBulletsConvexCast) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(-1, 1);
    auto unit = [&] {
        glm::vec3 v(u(rng), u(rng), u(rng));
        return glm::length(v) < 1e-3f ? glm::vec3(0, 0, 1) : glm::normalize(v);
    };
    const glm::vec3 h(0.4f, 0.7f, 1.1f);
    btBoxShape box(ToBt(h));
    box.setMargin(1e-4f);
    // Bullet takes the full straight length, 1.6, where SweepSphereCapsule takes half of it, 0.8.
    btCapsuleShape capsule(0.6f, 1.6f);
    btSphereShape ball(0.9f);
    int compared = 0;
    for (int i = 0; i < 3000; ++i) {
        const int kind = i % 3;
        const float r = 0.05f + 0.6f * (u(rng) + 1) * 0.5f;
        // Aim near the shape from outside it.
        const glm::vec3 target = unit() * 1.2f;
        // The start is at least 4 - 1.2 = 2.8 from the origin. The farthest surface point, a
        // capsule tip, is at 1.4 and the radius goes up to 0.65, so no cast starts in touch.
        const glm::vec3 o = target + unit() * 4.f;
        const glm::vec3 d = glm::normalize(target - o + unit() * 0.8f);
        auto ours = [&](float radius, CastHit& hit) {
            switch (kind) {
                case 0:
                    return SweepSphereBox(o, d, radius, 10, h, hit);
                case 1:
                    return SweepSphereCapsule(o, d, radius, 10, 0.6f, 0.8f, hit);
                default:
                    return SweepSphereSphere(o, d, radius, 10, 0.9f, hit);
            }
        };
        CastHit hit, thinner, thicker;
        const bool found = ours(r, hit);
        // Grazing casts could go either way in single precision; skip them.
        if (ours(r * 0.99f, thinner) != ours(r * 1.01f, thicker)) continue;
        const btCollisionShape& shape = kind == 0   ? static_cast<btCollisionShape&>(box)
                                        : kind == 1 ? static_cast<btCollisionShape&>(capsule)
                                                    : ball;
        if (glm::length(o) < 2.5f) continue;  // every shape fits within 2 of the origin
        float bulletDistance;
        const bool bulletFound = BulletCast(shape, o, d, r, 10, bulletDistance);
        ASSERT_EQ(found, bulletFound) << "case " << i;
        if (found) {
            // Ours touches exactly: the sphere's centre lies r from the surface.
            const glm::vec3 c = o + d * hit.distance;
            // Measured from the centre to the nearest point of the shape without using hit.point,
            // so a wrong distance shows up even where Bullet's tolerance would hide it.
            float gapToSurface;
            switch (kind) {
                case 0:
                    gapToSurface = glm::length(c - glm::clamp(c, -h, h));
                    break;
                case 1:
                    gapToSurface =
                        glm::length(c - glm::vec3(0, glm::clamp(c.y, -0.8f, 0.8f), 0)) - 0.6f;
                    break;
                default:
                    gapToSurface = glm::length(c) - 0.9f;
            }
            EXPECT_NEAR(gapToSurface, r, 5e-5f) << "case " << i;
            // Bullet stops its advance about a millimetre short of contact, measured
            // along the normal, which is longer along a glancing path.
            const float slack = 1.5e-3f / std::abs(glm::dot(d, hit.normal)) + 1e-4f;
            // Bullet may stop early but hardly late. For a path at a cosine of 0.1 to the normal
            // the early slack is 0.0015 / 0.1 + 0.0001 = 0.0151.
            EXPECT_LE(bulletDistance, hit.distance + 2e-4f) << "case " << i;
            EXPECT_GE(bulletDistance, hit.distance - slack) << "case " << i;
        }
        ++compared;
    }
    EXPECT_GT(compared, 2000);
}

}  // namespace
}  // namespace engine::physics_internal
