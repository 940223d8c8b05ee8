/*
 * Checks Physics::SphereCast against a plain scan of every collider. The test builds a random
 * scene of children under one turned body and loose static shapes, then fires 400 casts; for each,
 * BruteForce sweeps the sphere against the collider shapes directly and gives the expected hit and
 * distance. The generator has a fixed seed, so a failing cast index, printed with the failure,
 * names the same cast when the same build is run again.
 */
#include "engine/physics/internal/scene_query.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <random>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/internal/shape_cast.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "tests/engine/physics/physics_scene.h"

namespace physics_test {
namespace {

using physics_internal::CastHit;
using SceneQueryTest = PhysicsFixture;

// The nearest hit over every collider, one by one.
bool BruteForce(const std::vector<Collider*>& all, const glm::vec3& o, const glm::vec3& d, float r,
                float reach, LayerMask mask, float& distance, Collider*& which) {
    // distance is both the result and the reach given to the next sweep. With a reach of 20 and a
    // first hit at 8, the later shapes are swept only up to 8. If nothing is hit, it is still the
    // full reach.
    distance = reach;
    which = nullptr;
    for (Collider* c : all) {
        if (!c->isActiveAndEnabled() || !mask.Contains(c->gameObject().layer())) continue;
        const Collider::Shape s = c->WorldShape();
        // The sweeps expect the shape unrotated at the origin, so the cast is moved into the
        // shape's frame. Turning and shifting keep lengths, so distances from different shapes
        // compare directly.
        const glm::quat inv = glm::inverse(s.rotation);
        const glm::vec3 lo = inv * (o - s.center), ld = inv * d;
        CastHit h;
        bool found = false;
        switch (s.kind) {
            case Collider::Shape::Kind::Box:
                found = physics_internal::SweepSphereBox(lo, ld, r, distance, s.halfExtents, h);
                break;
            case Collider::Shape::Kind::Sphere:
                found = physics_internal::SweepSphereSphere(lo, ld, r, distance, s.radius, h);
                break;
            case Collider::Shape::Kind::Capsule:
                found = physics_internal::SweepSphereCapsule(lo, ld, r, distance, s.radius,
                                                             s.halfSegment, h);
                break;
        }
        // Testing which lets the first hit count even if it lies exactly at the reach; among equal
        // distances the earlier collider stays.
        if (found && (!which || h.distance < distance)) {
            distance = h.distance;
            which = c;
        }
    }
    return which != nullptr;
}

TEST_F(SceneQueryTest, NearestFirstSearchFindsWhatAFullScanFinds) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> u(-1, 1);
    auto turn = [&] {
        return glm::normalize(glm::quat(u(rng), u(rng), u(rng), u(rng)) +
                              glm::quat(1e-3f, 0, 0, 0));
    };
    std::vector<Collider*> all;
    // A turned body of scattered parts, and loose static shapes around it.
    GameObject* body = GameObject::Create("body");
    body->transform().SetPositionAndRotation({0.5f, 0, 0}, turn());
    body->AddComponent<Rigidbody>()->SetIsKinematic(true);
    for (int i = 0; i < 300; ++i) {
        GameObject* go = GameObject::Create("part", &body->transform());
        go->transform().SetLocalPosition(glm::vec3(u(rng), u(rng), u(rng)) * 3.f);
        go->transform().SetLocalRotation(turn());
        go->SetLayer(i % 3);
        all.push_back(go->AddComponent<BoxCollider>(glm::vec3(0),
                                                    glm::vec3(0.3f + 0.2f * u(rng), 0.2f, 0.4f)));
    }
    for (int i = 0; i < 120; ++i) {
        GameObject* go = GameObject::Create("loose");
        go->transform().SetPositionAndRotation(glm::vec3(u(rng), u(rng), u(rng)) * 5.f, turn());
        go->SetLayer(i % 3);
        if (i % 2)
            all.push_back(go->AddComponent<SphereCollider>(glm::vec3(0), 0.3f));
        else
            all.push_back(go->AddComponent<CapsuleCollider>(glm::vec3(0.1f, 0, 0), 0.2f, 1.f));
    }
    int hits = 0;
    for (int i = 0; i < 400; ++i) {
        const glm::vec3 o = glm::normalize(glm::vec3(u(rng), u(rng), u(rng))) * 9.f;
        // The aim point lies in a cube of half-width 3 round the origin, where the parts are
        // dense; the start is 9 out, so a reach of 20 spans the scene.
        const glm::vec3 d = glm::normalize(glm::vec3(u(rng), u(rng), u(rng)) * 3.f - o);
        const float r = i % 4 == 0 ? 0.f : 0.05f + 0.3f * std::abs(u(rng));
        const LayerMask mask = i % 5 == 0 ? LayerMask::Of(1) : LayerMask::All();
        float expectedDistance;
        Collider* expected;
        const bool found = BruteForce(all, o, d, r, 20.f, mask, expectedDistance, expected);
        RaycastHit hit;
        ASSERT_EQ(Physics::SphereCast(o, r, d, hit, 20.f, mask), found) << i;
        if (!found) continue;
        ++hits;
        // The two place shapes through different float paths; a glancing cast
        // stretches that rounding along its path.
        const float slack = 2e-5f / std::max(std::abs(glm::dot(d, hit.normal)), 1e-3f) + 2e-5f;
        EXPECT_NEAR(hit.distance, expectedDistance, slack) << i;
        if (std::abs(hit.distance - expectedDistance) > slack) {
            EXPECT_EQ(hit.collider.get(), expected) << i;
        }
    }
    // Without this, a scene that almost all casts missed would pass on matching misses alone.
    EXPECT_GT(hits, 200);
}

}  // namespace
}  // namespace physics_test
