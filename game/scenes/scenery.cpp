#include "game/scenes/scenery.h"

#include <array>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_primitives.h"
#include "engine/render/mesh_renderer.h"

namespace scenes {
namespace {

using engine::Color;

std::shared_ptr<engine::Material> Paint(const char* name, Color color) {
    auto material = engine::Material::Create(engine::ShaderKind::Lit, name);
    material->SetColor("_BaseColor", color);
    return material;
}

void Piece(engine::Transform* parent, const char* name, glm::vec3 centre, glm::vec3 size,
           const std::shared_ptr<engine::Material>& material, float turnDegrees = 0.f,
           glm::vec3 axis = {0.f, 0.f, 1.f}) {
    engine::GameObject* piece = engine::GameObject::Create(name, parent);
    piece->transform().SetPosition(centre);
    piece->transform().SetLocalScale(size);
    if (turnDegrees != 0.f)
        piece->transform().SetLocalRotation(glm::angleAxis(glm::radians(turnDegrees), axis));
    auto* renderer = piece->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(engine::PrimitiveMesh(engine::PrimitiveType::Cube));
    renderer->SetSharedMaterial(material);
}

// A tree of two boxes standing on `ground` at (x, z).
void Tree(engine::Transform* parent, float x, float ground, float z, float height,
          const std::shared_ptr<engine::Material>& trunk,
          const std::shared_ptr<engine::Material>& leaves) {
    Piece(parent, "Trunk", {x, ground + height * 0.25f, z},
          {height * 0.12f, height * 0.5f, height * 0.12f}, trunk);
    Piece(parent, "Crown", {x, ground + height * 0.68f, z},
          {height * 0.5f, height * 0.55f, height * 0.5f}, leaves);
}

}  // namespace

void BuildScenery() {
    engine::Transform* root = &engine::GameObject::Create("Scenery")->transform();
    const auto grass = Paint("Grass", {0.42f, 0.66f, 0.30f});
    const auto edgeGrass = Paint("Edge grass", {0.33f, 0.55f, 0.24f});
    const auto dirt = Paint("Cliff dirt", {0.50f, 0.37f, 0.25f});
    const auto rock = Paint("Cliff rock", {0.46f, 0.44f, 0.42f});
    const auto valley = Paint("Valley", {0.22f, 0.46f, 0.26f});
    const auto river = Paint("River", {0.30f, 0.55f, 0.80f});
    const auto mountain = Paint("Mountain", {0.48f, 0.54f, 0.66f});
    const auto snow = Paint("Snow", {0.95f, 0.97f, 1.f});
    const auto trunk = Paint("Trunk", {0.42f, 0.28f, 0.16f});
    const auto leaves = Paint("Leaves", {0.20f, 0.48f, 0.22f});
    const auto cloud = Paint("Cloud", {1.f, 1.f, 1.f});

    // The top the character stands on ends at the edge (z = -0.75). Past it a gorge opens
    // between two arms of the cliff: the block hangs over it, and the arms' inner faces show
    // how far down the valley is.
    constexpr float kEdge = -0.75f, kLeftWall = -2.1f, kRightWall = 2.3f, kArmsEnd = 40.f;
    constexpr float kTop = 0.f, kFloor = -7.2f;
    Piece(root, "Ground", {0.f, kTop - 0.1f, kEdge - 200.f}, {400.f, 0.2f, 400.f}, grass);
    Piece(root, "Cliff", {0.f, (kTop + kFloor) * 0.5f, kEdge - 0.1f}, {400.f, -kFloor, 0.2f}, dirt);
    const float armLength = kArmsEnd - kEdge, armMiddle = (kArmsEnd + kEdge) * 0.5f;
    Piece(root, "Left arm", {kLeftWall - 100.f, kTop - 0.1f, armMiddle}, {200.f, 0.2f, armLength},
          grass);
    Piece(root, "Right arm", {kRightWall + 100.f, kTop - 0.1f, armMiddle}, {200.f, 0.2f, armLength},
          grass);
    // The walls: dirt under the turf, rock below.
    for (const float x : {kLeftWall - 0.1f, kRightWall + 0.1f}) {
        Piece(root, "Wall dirt", {x, -1.f, armMiddle}, {0.2f, 2.f, armLength}, dirt);
        Piece(root, "Wall rock", {x, (kFloor - 2.f) * 0.5f, armMiddle},
              {0.2f, -kFloor - 2.f, armLength}, rock);
    }
    Piece(root, "Edge", {0.f, 0.005f, kEdge - 0.2f}, {400.f, 0.2f, 0.4f}, edgeGrass);
    for (const float x : {kLeftWall - 0.2f, kRightWall + 0.2f})
        Piece(root, "Wall edge", {x, 0.005f, armMiddle}, {0.4f, 0.2f, armLength}, edgeGrass);
    constexpr std::array<glm::vec4, 9> kStones{{
        // x, z, size, height
        {-2.6f, -1.05f, 0.26f, 0.12f},
        {-1.75f, -0.9f, 0.18f, 0.10f},
        {-1.35f, -1.25f, 0.12f, 0.07f},
        {0.85f, -0.92f, 0.22f, 0.11f},
        {1.4f, -1.1f, 0.30f, 0.16f},
        {2.3f, -0.95f, 0.2f, 0.09f},
        {-3.4f, -1.3f, 0.34f, 0.18f},
        {3.2f, -1.2f, 0.28f, 0.14f},
        {-0.95f, -2.6f, 0.16f, 0.08f},
    }};
    for (const glm::vec4& s : kStones)
        Piece(root, "Stone", {s.x, s.w * 0.5f, s.y}, {s.z, s.w, s.z * 0.8f}, rock, 20.f * s.z,
              {0.f, 1.f, 0.f});
    Tree(root, -3.1f, kTop, -2.4f, 1.5f, trunk, leaves);
    Tree(root, 2.9f, kTop, -3.2f, 1.7f, trunk, leaves);
    Tree(root, -4.6f, kTop, -5.5f, 1.9f, trunk, leaves);

    // The valley floor far below, with a river down the gorge.
    Piece(root, "Valley", {0.f, kFloor, 199.f}, {400.f, 0.2f, 400.f}, valley);
    Piece(root, "River", {0.2f, kFloor + 0.12f, 60.f}, {1.4f, 0.05f, 122.f}, river, 3.f,
          {0.f, 1.f, 0.f});
    // Trees along the gorge's rims and a few on its floor, to give the drop a scale.
    constexpr std::array<glm::vec4, 12> kTrees{{
        // x, ground, z, height
        {-3.3f, kTop, 5.f, 1.4f},
        {-4.4f, kTop, 10.f, 1.7f},
        {-3.1f, kTop, 16.f, 1.5f},
        {-4.f, kTop, 24.f, 1.8f},
        {3.6f, kTop, 6.5f, 1.5f},
        {4.6f, kTop, 12.f, 1.8f},
        {3.3f, kTop, 19.f, 1.5f},
        {4.2f, kTop, 28.f, 1.9f},
        {-6.5f, kTop, 3.f, 1.6f},
        {6.8f, kTop, 2.5f, 1.7f},
        {-1.5f, kFloor, 12.f, 1.5f},
        {1.7f, kFloor, 18.f, 1.6f},
    }};
    for (const glm::vec4& t : kTrees) Tree(root, t.x, t.y, t.z, t.w, trunk, leaves);

    constexpr std::array<glm::vec4, 7> kMountains{{
        // x, z, size, turn
        {-40.f, 75.f, 34.f, 45.f},
        {-12.f, 95.f, 46.f, 45.f},
        {20.f, 80.f, 38.f, 40.f},
        {52.f, 100.f, 50.f, 50.f},
        {-70.f, 105.f, 48.f, 45.f},
        {85.f, 85.f, 36.f, 45.f},
        {0.f, 130.f, 60.f, 45.f},
    }};
    for (const glm::vec4& m : kMountains) {
        Piece(root, "Mountain", {m.x, -8.f, m.y}, {m.z, m.z, m.z}, mountain, m.w);
        // The peak's snow: a small turned cube whose top corner is the peak, as deep as the
        // mountain so it shows on its face.
        const float peak = -8.f + m.z * 0.7071f, cap = m.z * 0.22f;
        Piece(root, "Snow", {m.x, peak - cap * 0.7071f, m.y}, {cap, cap, m.z * 1.01f}, snow, m.w);
    }
    constexpr std::array<glm::vec4, 5> kClouds{{
        {-30.f, 16.f, 70.f, 14.f},
        {10.f, 20.f, 85.f, 20.f},
        {45.f, 14.f, 65.f, 12.f},
        {-65.f, 22.f, 95.f, 18.f},
        {70.f, 24.f, 110.f, 22.f},
    }};
    for (const glm::vec4& c : kClouds)
        Piece(root, "Cloud", {c.x, c.y, c.z}, {c.w, c.w * 0.22f, c.w * 0.35f}, cloud);
}

}  // namespace scenes
