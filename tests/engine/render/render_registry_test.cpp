/*
 * Checks how the registry sorts mesh renderers into groups by mesh, material and base map
 * override, and how it lists the other drawables. Renderers join, leave or change groups as a side
 * effect of their own setters and of object state, so the tests change scene objects and then read
 * the registry. Most of the grouping checks compare two pictures: what the registry holds, and
 * what a plain walk over the scene says it should hold. The last grouping test does this after
 * each of thousands of random changes.
 */
#include "engine/render/render_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "engine/core/scene.h"
#include "engine/math/random.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_primitives.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_burst.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/world_text.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

using Key = std::tuple<const Mesh*, const Material*, const Texture*>;

// Raw pointers make identity the measure: two materials with equal settings still give different
// keys. A null override is a valid third part and means the material's own map is used.
Key KeyOf(const MeshRenderer& r) {
    return {r.mesh().get(), r.sharedMaterial().get(), r.baseMapOverride().get()};
}

// Held() reads the registry and Expected() recomputes the same map from the scene alone, so
// comparing them finds renderers that are lost, left over or misplaced without knowing how the
// registry stores them.
class RenderRegistryTest : public EngineFixture {
protected:
    RenderRegistry& registry() { return engine.Service<RenderRegistry>(); }

    // The renderer is added first and given its mesh and material afterwards, so it can join a
    // group only at the second setter. Either may be null, which leaves it outside the groups
    // until a later setter fills the gap.
    MeshRenderer* Make(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material,
                       Transform* parent = nullptr) {
        auto* r = GameObject::Create("r", parent)->AddComponent<MeshRenderer>();
        r->SetMesh(std::move(mesh));
        r->SetSharedMaterial(std::move(material));
        return r;
    }

    // What the registry holds, as key -> renderers, checking that every group agrees with the
    // renderers in it and that no two live groups share a key.
    std::map<Key, std::multiset<const MeshRenderer*>> Held() {
        // A multiset keeps duplicates, so a renderer listed twice in its group shows up as a
        // difference from Expected(), which holds each one once.
        std::map<Key, std::multiset<const MeshRenderer*>> held;
        size_t live = 0;
        size_t renderers = 0;
        for (const RenderGroup& g : registry().groups()) {
            if (g.renderers.empty()) {
                // Emptied groups stay in the list as free slots. One that kept its pointers would
                // hold the mesh, material or texture alive with nothing left to draw it.
                EXPECT_FALSE(g.mesh || g.material || g.baseMapOverride)
                    << "a free slot keeps references";
                continue;
            }
            ++live;
            const Key key{g.mesh.get(), g.material.get(), g.baseMapOverride.get()};
            // Groups that reach this line have at least one renderer, so the loop below enters
            // their key in the map. Finding the key there already means an earlier group used it.
            EXPECT_EQ(held.count(key), 0u) << "two groups with one key";
            for (const MeshRenderer* r : g.renderers) {
                EXPECT_EQ(KeyOf(*r), key) << "a renderer sits in the wrong group";
                held[key].insert(r);
                ++renderers;
            }
        }
        // The registry's own counts are compared with the walk, so a counter that drifts from the
        // lists is noticed on each call.
        EXPECT_EQ(registry().groupCount(), live);
        EXPECT_EQ(registry().rendererCount(), renderers);
        return held;
    }

    // What the registry should hold, from a walk over every renderer in the scene.
    std::map<Key, std::multiset<const MeshRenderer*>> Expected() {
        std::vector<MeshRenderer*> all;
        engine.scene().FindObjectsOfType(all, true);
        std::map<Key, std::multiset<const MeshRenderer*>> expected;
        for (const MeshRenderer* r : all) {
            // The walk may still return a renderer whose destruction has begun, but it no longer
            // belongs in a group.
            if (r->IsBeingDestroyed()) continue;
            // The membership rule: active and enabled, with both mesh and material. Occlusion is
            // not part of it, so a test that hides renderers with SetOccluded must show them again
            // before comparing with Held().
            if (r->isActiveAndEnabled() && r->mesh() && r->sharedMaterial())
                expected[KeyOf(*r)].insert(r);
        }
        return expected;
    }
};

TEST_F(RenderRegistryTest, GroupsBySharedMeshAndMaterial) {
    auto cube = PrimitiveMesh(PrimitiveType::Cube);
    auto sphere = PrimitiveMesh(PrimitiveType::Sphere);
    auto red = Material::Create(ShaderKind::Lit, "red");
    auto blue = Material::Create(ShaderKind::Lit, "blue");
    for (int i = 0; i < 5; ++i) Make(cube, red);
    for (int i = 0; i < 3; ++i) Make(cube, blue);
    Make(sphere, red);

    EXPECT_EQ(registry().groupCount(), 3u);
    EXPECT_EQ(registry().rendererCount(), 9u);
    std::map<Key, std::multiset<const MeshRenderer*>> held = Held();
    // The inner parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the commas between the braces.
    EXPECT_EQ(held[(Key{cube.get(), red.get(), nullptr})].size(), 5u);
    EXPECT_EQ(held[(Key{cube.get(), blue.get(), nullptr})].size(), 3u);
    EXPECT_EQ(held[(Key{sphere.get(), red.get(), nullptr})].size(), 1u);
}

TEST_F(RenderRegistryTest, ABaseMapOverrideDrawsInAGroupOfItsOwn) {
    auto cube = PrimitiveMesh(PrimitiveType::Cube);
    auto mat = Material::Create();
    MeshRenderer* a = Make(cube, mat);
    Make(cube, mat);
    auto face = Texture::Create(Image(1, 1), "face");
    MaterialPropertyBlock block;
    block.SetTexture("_BaseMap", face);
    // This moves only one renderer, to the key (cube, mat, face). The other keeps (cube, mat,
    // null), which makes two groups.
    a->SetPropertyBlock(block);
    EXPECT_EQ(registry().groupCount(), 2u);
    // A colour override alone stays in the shared group.
    block.Clear();
    // Colour is no part of the key. Without the texture the renderer returns to its old key, and
    // the emptied second group no longer counts.
    block.SetColor("_BaseColor", Color::Black());
    a->SetPropertyBlock(block);
    EXPECT_EQ(registry().groupCount(), 1u);
    EXPECT_EQ(Held(), Expected());
}

TEST_F(RenderRegistryTest, RemovingFromTheMiddleKeepsTheOthersInPlace) {
    auto cube = PrimitiveMesh(PrimitiveType::Cube);
    auto mat = Material::Create();
    std::vector<MeshRenderer*> rs;
    for (int i = 0; i < 4; ++i) rs.push_back(Make(cube, mat));
    // Taking out index 1 and then index 0 makes the second removal work on a list that has already
    // closed a gap. If a renderer's remembered place went stale, the wrong one would leave here or
    // the wrong place be filled on return.
    rs[1]->SetEnabled(false);
    rs[0]->SetEnabled(false);
    EXPECT_EQ(Held(), Expected());
    rs[1]->SetEnabled(true);
    EXPECT_EQ(Held(), Expected());
    EXPECT_EQ(registry().rendererCount(), 3u);
}

TEST_F(RenderRegistryTest, AnEmptiedGroupLetsGoOfItsMaterialAndItsSlotIsReused) {
    auto cube = PrimitiveMesh(PrimitiveType::Cube);
    auto mat = Material::Create();
    std::weak_ptr<Material> watch = mat;
    MeshRenderer* r = Make(cube, mat);
    // With the test's own pointer gone, only the renderer and the registry can keep the material
    // alive, so the weak pointer shows whether both let go.
    mat.reset();
    // Taken while the group is live, so this length includes its slot.
    const size_t slots = registry().groups().size();
    DestroyImmediate(&r->gameObject());
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(registry().groupCount(), 0u);

    // A new material means a new key, which needs a slot. The list must not grow, because the
    // emptied slot is free to take.
    Make(cube, Material::Create());
    EXPECT_EQ(registry().groups().size(), slots);
}

TEST_F(RenderRegistryTest, RejoiningFindsItsGroupEvenAfterTheSlotChangedHands) {
    auto cube = PrimitiveMesh(PrimitiveType::Cube);
    auto a = Material::Create(), b = Material::Create();
    MeshRenderer* r = Make(cube, a);
    // The second renderer keeps the group alive while the first is hidden, so the first rejoin
    // finds its old group intact.
    MeshRenderer* other = Make(cube, a);
    r->SetOccluded(true);
    r->SetOccluded(false);  // back into the group it left
    EXPECT_EQ(Held(), Expected());
    ASSERT_EQ(registry().groupCount(), 1u);
    // Its group empties and the slot goes to another material; it must not rejoin there.
    r->SetOccluded(true);
    DestroyImmediate(&other->gameObject());
    EXPECT_EQ(registry().groupCount(), 0u);
    // Takes the free slot under the key (cube, b). Anything r remembers about its former slot now
    // points to a group with another material.
    MeshRenderer* usurper = Make(cube, b);
    r->SetOccluded(false);
    EXPECT_EQ(Held(), Expected());
    EXPECT_EQ(registry().groupCount(), 2u);
    // A new material while hidden: it joins the group of the new one.
    r->SetOccluded(true);
    // The setter runs while r is in no group, so the change has to take effect on rejoining.
    // Material a then has no visible renderer left, and the single group is that of b.
    r->SetSharedMaterial(b);
    r->SetOccluded(false);
    EXPECT_EQ(Held(), Expected());
    EXPECT_EQ(registry().groupCount(), 1u);
    EXPECT_TRUE(usurper->isRegistered());
}

TEST_F(RenderRegistryTest, VersionMovesWithMembershipOnly) {
    auto cube = PrimitiveMesh(PrimitiveType::Cube);
    auto mat = Material::Create();
    const std::uint64_t start = registry().version();
    MeshRenderer* r = Make(cube, mat);
    // Compared with greater-than, since one Make may raise the version more than once.
    const std::uint64_t added = registry().version();
    EXPECT_GT(added, start);
    // Moving the object or recolouring the material leaves the groups as they are. Whoever caches
    // by version must therefore get transforms and material values some other way.
    r->transform().SetPosition({1, 2, 3});
    mat->SetColor("_BaseColor", Color::Black());
    EXPECT_EQ(registry().version(), added);
    r->SetEnabled(false);
    EXPECT_GT(registry().version(), added);
}

TEST_F(RenderRegistryTest, RandomChangesMatchABruteForceScan) {
    // The null entries here and among the materials make renderers drop out of the groups and come
    // back during the run.
    const std::shared_ptr<const Mesh> meshes[] = {PrimitiveMesh(PrimitiveType::Cube),
                                                  PrimitiveMesh(PrimitiveType::Sphere), nullptr};
    const std::shared_ptr<Material> materials[] = {Material::Create(), Material::Create(),
                                                   Material::Create(), nullptr};
    const std::shared_ptr<Texture> maps[] = {Texture::Create(Image(1, 1)), nullptr};
    // A fixed seed repeats the same run, so the step named in a failure can be reached again.
    RandomStream random(77);
    // Serves both the plain arrays and the vectors, and returns a reference to the element. The
    // upper bound of Range has to be exclusive, or the index could run one past the end.
    auto pick = [&](auto& array) -> auto& {
        return array[random.Range(0, static_cast<int>(std::size(array)))];
    };

    std::vector<Ref<MeshRenderer>> renderers;
    std::vector<Ref<GameObject>> parents;
    for (int i = 0; i < 4; ++i) parents.emplace_back(GameObject::Create("parent"));

    for (int step = 0; step < 3000; ++step) {
        // Drop handles to destroyed renderers before choosing one.
        std::erase_if(renderers, [](const Ref<MeshRenderer>& r) { return !r; });
        // With no renderer left the step must create one, which also keeps the null r below from
        // being used.
        const int op = renderers.empty() ? 0 : random.Range(0, 9);
        MeshRenderer* r = renderers.empty() ? nullptr : pick(renderers).get();
        switch (op) {
            case 0: {
                Transform* parent = random.Range(0, 2) == 0 ? &pick(parents)->transform() : nullptr;
                renderers.emplace_back(Make(pick(meshes), pick(materials), parent));
                break;
            }
            case 1:
                r->SetEnabled(!r->enabled());
                break;
            case 2:
                r->gameObject().SetActive(!r->gameObject().activeSelf());
                break;
            case 3: {
                // Switching a parent changes the state of the renderers under it without a call on
                // any of them.
                GameObject& p = *pick(parents);
                p.SetActive(!p.activeSelf());
                break;
            }
            case 4:
                r->SetMesh(pick(meshes));
                break;
            case 5:
                r->SetSharedMaterial(pick(materials));
                break;
            case 6: {
                // The new block replaces the old one, so drawing the null map also removes an
                // earlier override and sends the renderer back to the shared key.
                MaterialPropertyBlock block;
                block.SetColor("_BaseColor", Color::Black());
                if (const auto& map = pick(maps)) block.SetTexture("_BaseMap", map);
                r->SetPropertyBlock(block);
                break;
            }
            case 7:
                DestroyImmediate(&r->gameObject());
                break;
            case 8:
                // Moving under or out of an inactive parent can change whether the renderer is
                // active, and so its membership.
                r->transform().SetParent(random.Range(0, 2) == 0 ? &pick(parents)->transform()
                                                                 : nullptr);
                break;
        }
        // An assertion that ends the test at the first mismatch, so the message names the change
        // that caused it and not a later consequence.
        ASSERT_EQ(Held(), Expected()) << "after step " << step << " (operation " << op << ")";
    }
}

TEST_F(RenderRegistryTest, ListsTheOtherDrawablesWhileTheyAreEnabled) {
    auto* go = GameObject::Create("fx");
    auto* light = go->AddComponent<Light>();
    auto* burst = go->AddComponent<ParticleBurst>();
    auto* trail = go->AddComponent<TrailRenderer>();
    auto* text = go->AddComponent<WorldText>();
    auto* other = GameObject::Create("other")->AddComponent<Light>();
    EXPECT_EQ(registry().lights().size(), 2u);
    EXPECT_EQ(registry().particleBursts().size(), 1u);
    EXPECT_EQ(registry().trails().size(), 1u);
    EXPECT_EQ(registry().worldTexts().size(), 1u);

    light->SetEnabled(false);
    // Asserted, not expected, because the next line indexes the list.
    ASSERT_EQ(registry().lights().size(), 1u);
    EXPECT_EQ(registry().lights()[0], other);
    go->SetActive(false);
    EXPECT_TRUE(registry().particleBursts().empty());
    EXPECT_TRUE(registry().trails().empty());
    EXPECT_TRUE(registry().worldTexts().empty());
    go->SetActive(true);
    light->SetEnabled(true);
    EXPECT_EQ(registry().lights().size(), 2u);
    // Destroys the component itself, not its object; the list must drop it just as it drops a
    // disabled one.
    DestroyImmediate(other);
    ASSERT_EQ(registry().lights().size(), 1u);
    EXPECT_EQ(registry().lights()[0], light);
    EXPECT_EQ(registry().particleBursts()[0], burst);
    EXPECT_EQ(registry().trails()[0], trail);
    EXPECT_EQ(registry().worldTexts()[0], text);
}

}  // namespace
}  // namespace engine
