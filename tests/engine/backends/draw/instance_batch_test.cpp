/*
 * Checks how a render group is turned into per-instance data for drawing. The fixture makes cubes
 * that share one mesh and one material, fetches their common group from the registry and passes it
 * to GatherInstances with a layer mask. Every gather in a test writes to the same output vector,
 * so a later call has to replace what an earlier one left.
 */
#include "engine/backends/draw/instance_batch.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/render/material.h"
#include "engine/render/mesh_primitives.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_registry.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

class InstanceBatchTest : public EngineFixture {
protected:
    // The colour goes into a property block, not into the material, so cubes of different colours
    // keep one material and stay in one group.
    MeshRenderer* Voxel(glm::vec3 position, Color color, Transform* parent = nullptr) {
        auto* go = GameObject::Create("voxel", parent);
        go->transform().SetLocalPosition(position);
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetMesh(PrimitiveMesh(PrimitiveType::Cube));
        r->SetSharedMaterial(material);
        MaterialPropertyBlock block;
        block.SetColor(MaterialProperty::BaseColor, color);
        r->SetPropertyBlock(block);
        return r;
    }
    const RenderGroup& OnlyGroup() {
        auto& registry = engine.Service<RenderRegistry>();
        EXPECT_EQ(registry.groupCount(), 1u);
        for (const RenderGroup& g : registry.groups())
            if (!g.renderers.empty()) return g;
        return registry.groups().front();
    }
    std::shared_ptr<Material> material = Material::Create(ShaderKind::Lit, "voxel");
    std::vector<InstanceData> out;
};

TEST_F(InstanceBatchTest, EachRendererGivesItsWorldMatrixAndColour) {
    auto* block = GameObject::Create("block");
    block->transform().SetPosition({0.f, 2.f, 5.f});
    block->transform().SetLocalScale(glm::vec3(2.f));
    MeshRenderer* a = Voxel({1.f, 0.f, 0.f}, Color{1.f, 0.f, 0.f}, &block->transform());
    Voxel({0.f, 1.f, 0.f}, Color{0.f, 1.f, 0.f}, &block->transform());

    ASSERT_EQ(GatherInstances(OnlyGroup(), LayerMask::All(), out), 2u);
    // The order of instances is not part of the check, so the red one is found by its colour.
    const InstanceData* red = out[0].color.r == 1.f ? &out[0] : &out[1];
    EXPECT_EQ(red->model, a->transform().localToWorldMatrix());
    // Parent at (0, 2, 5) with scale 2 and child at (1, 0, 0): x is 0 + 2 × 1 = 2.
    EXPECT_EQ(glm::vec3(red->model[3]), glm::vec3(2.f, 2.f, 5.f)) << "the parent's scale counts";
}

TEST_F(InstanceBatchTest, OnlyLayersInTheCullingMaskAndNoOccludedRenderers) {
    Voxel({0.f, 0.f, 0.f}, Color::White());
    MeshRenderer* hidden = Voxel({1.f, 0.f, 0.f}, Color::White());
    MeshRenderer* other = Voxel({2.f, 0.f, 0.f}, Color::White());
    other->gameObject().SetLayer(5);
    hidden->SetOccluded(true);

    EXPECT_EQ(GatherInstances(OnlyGroup(), LayerMask::All(), out), 2u);
    // Two cubes are on layer 0, but one of them is occluded, which leaves one.
    EXPECT_EQ(GatherInstances(OnlyGroup(), LayerMask::Of(0), out), 1u);
    EXPECT_EQ(GatherInstances(OnlyGroup(), LayerMask::Of(5), out), 1u);
    // Only the cube moved to layer 5 stands at x = 2.
    EXPECT_EQ(out[0].model[3].x, 2.f);
    EXPECT_EQ(GatherInstances(OnlyGroup(), LayerMask{}, out), 0u);
}

}  // namespace
}  // namespace engine
