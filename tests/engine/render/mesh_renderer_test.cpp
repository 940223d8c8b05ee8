/*
 * Checks where a mesh renderer gets its colour and base map, and when it takes part in drawing. A
 * value in the renderer's own property block wins; otherwise the shared material is read at the
 * time of the query. The renderer is registered with the RenderRegistry service while it is
 * active, enabled, not occluded and has both a mesh and a material. The registry groups renderers
 * by mesh and material, so the tests read its counts to see who is drawn and whether instancing
 * survives.
 */
#include "engine/render/mesh_renderer.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/render/material.h"
#include "engine/render/mesh_primitives.h"
#include "engine/render/render_registry.h"
#include "engine/render/texture.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

class MeshRendererTest : public EngineFixture {
protected:
    // All renderers made here use the one shared cube mesh, so those given the same material
    // belong in one group. On return the renderer has both parts it needs to be registered.
    MeshRenderer* MakeRenderer(const char* name, std::shared_ptr<Material> material) {
        auto* r = GameObject::Create(name)->AddComponent<MeshRenderer>();
        r->SetMesh(PrimitiveMesh(PrimitiveType::Cube));
        r->SetSharedMaterial(std::move(material));
        return r;
    }
    static std::shared_ptr<Texture> SmallTexture(const char* name) {
        return Texture::Create(Image(2, 2), name);
    }

    // GoogleTest builds a new fixture object for each test, so colours and maps set on this
    // material do not carry over.
    std::shared_ptr<Material> shared = Material::Create(ShaderKind::Lit, "Voxel");
};

TEST_F(MeshRendererTest, PropertyBlockColoursOneRendererAndLeavesTheSharedMaterialAlone) {
    const Color materialColor{0.2f, 0.4f, 0.6f, 1.f};
    shared->SetColor("_BaseColor", materialColor);
    MeshRenderer* coloured = MakeRenderer("a", shared);
    MeshRenderer* plain = MakeRenderer("b", shared);
    // Read after the material's own colour is set, so any later growth could come only from the
    // property block calls.
    const std::uint64_t revision = shared->revision();

    MaterialPropertyBlock block;
    block.SetColor("_BaseColor", Color{1.f, 0.f, 0.f, 1.f});
    coloured->SetPropertyBlock(block);

    EXPECT_EQ(coloured->instanceColor(), (Color{1.f, 0.f, 0.f, 1.f}));
    EXPECT_EQ(plain->instanceColor(), materialColor);
    EXPECT_EQ(shared->GetColor("_BaseColor"), materialColor);
    EXPECT_EQ(shared->revision(), revision) << "the shared material must not be written";
    EXPECT_EQ(coloured->sharedMaterial(), plain->sharedMaterial());
    // Both still draw in the one instanced group of their mesh and material.
    EXPECT_EQ(Engine::Current().Service<RenderRegistry>().groupCount(), 1u);
}

TEST_F(MeshRendererTest, OneBlockReusedForManyRenderersLeavesEachItsOwnColour) {
    // The block colouring fills one block per voxel and hands it on.
    std::vector<MeshRenderer*> voxels;
    MaterialPropertyBlock block;
    for (int i = 0; i < 3; ++i) {
        voxels.push_back(MakeRenderer("voxel", shared));
        block.SetColor("_BaseColor", Color{0.1f * static_cast<float>(i + 1), 0, 0, 1});
        // The next pass overwrites the block, so the renderer has to keep its own copy of the
        // values. With a mere reference all three would read 0.3 in the end.
        voxels.back()->SetPropertyBlock(block);
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(voxels[i]->instanceColor().r, 0.1f * static_cast<float>(i + 1));

    MaterialPropertyBlock readBack;
    // Reads into a separate block, since the reused one holds 0.3 by now and the first renderer's
    // value is 0.1.
    voxels[0]->GetPropertyBlock(readBack);
    EXPECT_FLOAT_EQ(readBack.GetColor("_BaseColor").r, 0.1f);
}

TEST_F(MeshRendererTest, WithoutAnOverrideTheMaterialColourIsFollowedLive) {
    MeshRenderer* r = MakeRenderer("a", shared);
    EXPECT_EQ(r->instanceColor(), Color::White());
    // The renderer gets no call after this, so a colour cached when the material was assigned
    // would still read white.
    shared->SetColor(MaterialProperty::BaseColor, Color{0, 1, 0, 1});
    EXPECT_EQ(r->instanceColor(), (Color{0, 1, 0, 1}));

    MaterialPropertyBlock block;
    block.SetColor("_BaseColor", Color{0, 0, 1, 1});
    r->SetPropertyBlock(block);
    // With the blue override gone the colour must return to the material's present green, not to
    // the default white.
    r->ClearPropertyBlock();
    EXPECT_FALSE(r->HasPropertyBlock());
    EXPECT_EQ(r->instanceColor(), (Color{0, 1, 0, 1}));
}

TEST_F(MeshRendererTest, BlockWithoutAColourKeepsTheMaterialColour) {
    shared->SetColor("_BaseColor", Color{0.5f, 0.5f, 0.5f, 1});
    MeshRenderer* r = MakeRenderer("a", shared);
    MaterialPropertyBlock block;
    // The block is not empty but says nothing about the base colour: overriding is decided per
    // property, not by having a block.
    block.SetFloat("_Glow", 2.f);
    r->SetPropertyBlock(block);
    EXPECT_EQ(r->instanceColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(MeshRendererTest, BaseMapComesFromTheBlockElseTheMaterial) {
    auto face = SmallTexture("face");
    auto idle = SmallTexture("idle");
    shared->SetTexture("_BaseMap", idle);
    MeshRenderer* overridden = MakeRenderer("a", shared);
    MeshRenderer* plain = MakeRenderer("b", shared);

    MaterialPropertyBlock block;
    block.SetTexture("_BaseMap", face);
    overridden->SetPropertyBlock(block);
    // The block changes this renderer alone; the other one shares the material and still shows its
    // map.
    EXPECT_EQ(overridden->baseMap(), face);
    EXPECT_EQ(plain->baseMap(), idle);

    // Swapping the material's picture reaches every renderer without an override.
    auto happy = SmallTexture("happy");
    shared->SetTexture("_BaseMap", happy);
    EXPECT_EQ(plain->baseMap(), happy);
    EXPECT_EQ(overridden->baseMap(), face);
}

TEST_F(MeshRendererTest, RegisteredOnlyWhileActiveEnabledAndComplete) {
    auto* go = GameObject::Create("r");
    auto* r = go->AddComponent<MeshRenderer>();
    // From here each step changes one condition, and registration must follow at once, with no
    // frame run in between.
    EXPECT_FALSE(r->isRegistered());
    r->SetMesh(PrimitiveMesh(PrimitiveType::Cube));
    EXPECT_FALSE(r->isRegistered()) << "no material yet";
    r->SetSharedMaterial(shared);
    EXPECT_TRUE(r->isRegistered());
    r->SetEnabled(false);
    EXPECT_FALSE(r->isRegistered());
    r->SetEnabled(true);
    go->SetActive(false);
    EXPECT_FALSE(r->isRegistered());
    go->SetActive(true);
    EXPECT_TRUE(r->isRegistered());
    // Losing the mesh takes out a renderer that is active and enabled, so completeness counts on
    // each change and not just on enabling.
    r->SetMesh(nullptr);
    EXPECT_FALSE(r->isRegistered());
}

TEST_F(MeshRendererTest, ConfiguredWhileInactiveJoinsOnActivation) {
    auto* go = GameObject::Create("pooled");
    // Deactivated before the component is added, so both setters run while the renderer cannot
    // join. Activation itself must then find the mesh and material in place.
    go->SetActive(false);
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetMesh(PrimitiveMesh(PrimitiveType::Cube));
    r->SetSharedMaterial(shared);
    EXPECT_FALSE(r->isRegistered());
    go->SetActive(true);
    EXPECT_TRUE(r->isRegistered());
}

TEST_F(MeshRendererTest, OccludedRendererLeavesItsGroupUntilCleared) {
    MeshRenderer* inner = MakeRenderer("inner", shared);
    MeshRenderer* outer = MakeRenderer("outer", shared);
    auto& registry = Engine::Current().Service<RenderRegistry>();

    inner->SetOccluded(true);
    EXPECT_FALSE(inner->isRegistered());
    EXPECT_EQ(registry.rendererCount(), 1u);
    // The outer renderer keeps the group in being. ASSERT ends the test here if it went, as the
    // later steps expect to rejoin it.
    ASSERT_EQ(registry.groupCount(), 1u);

    // Disabling and re-enabling an occluded renderer keeps it out of the frame.
    inner->SetEnabled(false);
    inner->SetEnabled(true);
    EXPECT_FALSE(inner->isRegistered());

    inner->SetOccluded(false);
    EXPECT_TRUE(inner->isRegistered());
    EXPECT_EQ(registry.rendererCount(), 2u);
    EXPECT_EQ(registry.groupCount(), 1u) << "back in the same instanced group";
    EXPECT_TRUE(outer->isRegistered());

    // Occluded while the object is inactive: still out once it comes back.
    inner->gameObject().SetActive(false);
    // Nothing is registered at this moment, so the flag has to be remembered and looked at again
    // on activation.
    inner->SetOccluded(true);
    inner->gameObject().SetActive(true);
    EXPECT_FALSE(inner->isRegistered());
}

}  // namespace
}  // namespace engine
