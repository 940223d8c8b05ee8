/*
 * Checks which trigger and collision callbacks reach components as physics frames run. Listeners
 * write to a shared log, each line naming the listener, then the event, then the other object, as
 * in "axe enter v022", and the tests count or compare those lines. Blocks of voxels show that an
 * event names the single collider touched, and a component that deactivates the other object shows
 * what happens to contacts not yet reported.
 */
#include "engine/physics/internal/contact_reporter.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "tests/engine/physics/physics_scene.h"

namespace physics_test {
namespace {

using ContactReporterTest = PhysicsFixture;

// Adds no Rigidbody, so whatever it touches must bring the body without which nothing is reported.
GameObject* MakeTrigger(const char* name, float radius, const glm::vec3& at) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(at);
    auto* s = go->AddComponent<SphereCollider>(glm::vec3(0), radius);
    s->SetIsTrigger(true);
    return go;
}

TEST_F(ContactReporterTest, TriggerThroughACompoundEntersEachColliderOnce) {
    Block b = MakeBlock(5, 1.f, {0, 0, 0});
    for (BoxCollider* v : b.voxels)
        v->gameObject().AddComponent<ContactListener>(log, v->gameObject().name());
    GameObject* axe = MakeTrigger("axe", 0.02f, {-0.8f, 0, 0});
    axe->AddComponent<ContactListener>(log, "axe");
    // Steps of 0.01 carry the axe from 0.3 outside one face to 0.3 outside the opposite one, so
    // every voxel it enters it also leaves.
    for (int i = 0; i <= 160; ++i) {
        axe->transform().SetPosition({-0.8f + 0.01f * i, 0, 0});
        Frame();
    }
    const std::vector<std::string> row = {"v022", "v122", "v222", "v322", "v422"};
    std::vector<std::string> axeEnters;
    for (const auto& line : log.lines)
        if (line.rfind("axe enter ", 0) == 0) axeEnters.push_back(line.substr(10));
    // The order counts too: the voxels must be entered from -X to +X.
    EXPECT_EQ(axeEnters, row);
    for (const auto& v : row) {
        EXPECT_EQ(log.Count(v + " enter axe"), 1) << v;
        EXPECT_EQ(log.Count(v + " exit axe"), 1) << v;
        EXPECT_EQ(log.Count("axe exit " + v), 1) << v;
    }
    // Each voxel's own enter and exit come as a pair, nothing else was touched.
    EXPECT_EQ(log.lines.size(), row.size() * 4);
}

TEST_F(ContactReporterTest, CollisionEnterComesOncePerContactWithItsPoints) {
    GameObject* floor = MakeFloor(0);
    floor->AddComponent<ContactListener>(log, "floor");
    GameObject* box = GameObject::Create("box");
    box->transform().SetPosition({0, 1.5f, 0});
    auto* rb = box->AddComponent<Rigidbody>();
    box->AddComponent<BoxCollider>();
    auto* listener = box->AddComponent<ContactListener>(log, "box");
    // The fall takes about 0.45 s of these three seconds; the rest is spent lying still, where a
    // repeated enter would raise the counts.
    Frames(180);
    EXPECT_EQ(log.Count("box hit floor"), 1);
    EXPECT_EQ(log.Count("floor hit box"), 1);
    EXPECT_EQ(log.lines.size(), 2u);
    ASSERT_FALSE(listener->lastContacts.empty());
    for (const ContactPoint& p : listener->lastContacts) {
        EXPECT_NEAR(p.normal.y, 1.f, 1e-3f);  // pushing the box up, away from the floor
        EXPECT_NEAR(p.point.y, 0.f, 0.02f);
        EXPECT_EQ(p.thisCollider, box->GetComponent<Collider>());
    }
    // It fell one metre: about 4.4 m/s down, so the floor comes up at it.
    EXPECT_NEAR(listener->lastRelativeVelocity.y, 4.4f, 0.2f);
    // The floor has no body, so the box is told of none, while the floor is told of the box's.
    EXPECT_EQ(listener->lastOtherBody, nullptr);
    EXPECT_EQ(floor->GetComponent<ContactListener>()->lastOtherBody, rb);
}

TEST_F(ContactReporterTest, CompoundAgainstCompoundNamesTheChildren) {
    Block below = MakeBlock(2, 1.f, {0, 0, 0}, true, /*kinematic=*/true);
    Block above = MakeBlock(2, 1.f, {0, 1.2f, 0}, true, /*kinematic=*/false);
    // Only the lower block listens, so each touching pair gives one line instead of two.
    for (BoxCollider* v : below.voxels)
        v->gameObject().AddComponent<ContactListener>(log, "below " + v->gameObject().name());
    Frames(60);
    // Each bottom voxel of the falling block lands on the top voxel right below it.
    std::vector<std::string> lines = log.lines;
    // Sorted because the order in which the four pairs are reported is not part of the check.
    std::sort(lines.begin(), lines.end());
    const std::vector<std::string> expected = {"below v010 hit v000", "below v011 hit v001",
                                               "below v110 hit v100", "below v111 hit v101"};
    EXPECT_EQ(lines, expected);
}

// Like a voxel that swallows the projectile touching it.
class Swallow : public Component {
public:
    explicit Swallow(int& count) : count_(count) {}
    void OnTriggerEnter(Collider& other) override {
        ++count_;
        // Takes the other object out of the world in the middle of reporting, while its contacts
        // with further voxels may still be due.
        other.gameObject().SetActive(false);
    }

private:
    // Refers to a local of the test, which must live as long as callbacks can arrive.
    int& count_;
};

TEST_F(ContactReporterTest, ContactsOfACollidersGoneMidwayAreDropped) {
    Block b = MakeBlock(2, 1.f, {0, 0, 0});
    int swallowed = 0;
    for (BoxCollider* v : b.voxels) v->gameObject().AddComponent<Swallow>(swallowed);
    // Touches all four front voxels in its first step.
    GameObject* axe = MakeTrigger("axe", 0.3f, {0, 0, -0.5f});
    axe->AddComponent<ContactListener>(log, "axe");
    Frames(3);
    // The first voxel told switches the axe off, and the other three must then hear nothing.
    EXPECT_EQ(swallowed, 1);
    // The axe's own callback may come before or after it is switched off, so one line or none is
    // right.
    EXPECT_LE(log.lines.size(), 1u);
    axe->SetActive(true);
    Frame();
    EXPECT_EQ(swallowed, 2);  // back in the world, it touches afresh
}

TEST_F(ContactReporterTest, NothingReportsBetweenCollidersWithoutBodies) {
    MakeFloor(0)->AddComponent<ContactListener>(log, "floor");
    GameObject* t = MakeTrigger("t", 0.5f, {0, 0, 0});
    t->AddComponent<ContactListener>(log, "t");
    GameObject* other = MakeTrigger("u", 0.5f, {0.2f, 0, 0});
    other->AddComponent<ContactListener>(log, "u");
    Frames(5);
    EXPECT_TRUE(log.lines.empty());
    // A body on one side is enough.
    other->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Frames(2);
    EXPECT_EQ(log.Count("t enter u"), 1);
    EXPECT_EQ(log.Count("u enter t"), 1);
    // The same body also brings in the floor, which has none of its own.
    EXPECT_EQ(log.Count("u enter floor"), 1);
}

}  // namespace
}  // namespace physics_test
