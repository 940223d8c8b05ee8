#pragma once
// Small scenes for the physics tests: voxel blocks, a floor, and a component that
// writes down the contacts it hears about.
#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/engine_fixture.h"

namespace physics_test {

using namespace engine;

// A cube of n^3 voxel boxes under one body, laid out like the game's blocks: cells of
// edge size/n centred on the root, each box (1 - gap) of its cell.
struct Block {
    GameObject* root = nullptr;
    Rigidbody* body = nullptr;
    std::vector<BoxCollider*> voxels;
    int n = 0;
    float cell = 0;

    BoxCollider* At(int x, int y, int z) const { return voxels[(x * n + y) * n + z]; }
    glm::vec3 LocalCentre(int x, int y, int z) const {
        const float o = cell * n * 0.5f - cell * 0.5f;
        return {x * cell - o, y * cell - o, z * cell - o};
    }
};

inline Block MakeBlock(int n, float size, const glm::vec3& position, bool withBody = true,
                       bool kinematic = true, float gap = 0.05f) {
    Block b;
    b.n = n;
    b.cell = size / n;
    b.root = GameObject::Create("block");
    b.root->transform().SetPosition(position);
    if (withBody) {
        b.body = b.root->AddComponent<Rigidbody>();
        b.body->SetIsKinematic(kinematic);
        b.body->SetMass(static_cast<float>(n * n * n));
    }
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            for (int z = 0; z < n; ++z) {
                GameObject* v =
                    GameObject::Create(fmt::format("v{}{}{}", x, y, z), &b.root->transform());
                v->transform().SetLocalPosition(b.LocalCentre(x, y, z));
                v->transform().SetLocalScale(glm::vec3((1 - gap) * b.cell));
                b.voxels.push_back(v->AddComponent<BoxCollider>());
            }
    return b;
}

// A static slab whose top face lies at height `top`.
inline GameObject* MakeFloor(float top = 0) {
    GameObject* g = GameObject::Create("floor");
    g->transform().SetPosition({0, top - 0.5f, 0});
    g->AddComponent<BoxCollider>(glm::vec3(0), glm::vec3(40, 1, 40));
    return g;
}

struct ContactLog {
    std::vector<std::string> lines;
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines) n += l == line;
        return n;
    }
};

// Writes "<label> enter <other>", "... exit ...", "... hit ..." for every contact call.
class ContactListener : public Component {
public:
    ContactListener(ContactLog& log, std::string label) : log_(log), label_(std::move(label)) {}
    void OnTriggerEnter(Collider& other) override {
        log_.lines.push_back(label_ + " enter " + other.gameObject().name());
    }
    void OnTriggerExit(Collider& other) override {
        log_.lines.push_back(label_ + " exit " + other.gameObject().name());
    }
    void OnCollisionEnter(const Collision& c) override {
        log_.lines.push_back(label_ + " hit " + c.gameObject().name());
        lastContacts.assign(c.contacts.begin(), c.contacts.end());
        lastRelativeVelocity = c.relativeVelocity;
        lastOtherBody = c.rigidbody;
    }
    std::vector<ContactPoint> lastContacts;
    glm::vec3 lastRelativeVelocity{0};
    Rigidbody* lastOtherBody = nullptr;

private:
    ContactLog& log_;
    std::string label_;
};

// Tears the scene down before the logs its listeners write to go away.
class PhysicsFixture : public EngineFixture {
protected:
    ~PhysicsFixture() override { engine.scene().DestroyRoots(false); }
    ContactLog log;
};

}  // namespace physics_test
