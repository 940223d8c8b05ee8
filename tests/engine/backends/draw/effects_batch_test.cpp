/*
 * Checks how EffectsBatch turns the scene's particle bursts, trails and world texts into instances
 * and vertices for a given camera. Components are created in the fixture's engine, Build collects
 * them from its RenderRegistry, and the tests inspect the resulting positions and colours on the
 * CPU, with no drawing. Each Build replaces the previous result, so a test can change the scene or
 * view and simply build again.
 */
#include "engine/backends/draw/effects_batch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/backends/text/font_library.h"
#include "engine/backends/text/glyph_atlas.h"
#include "engine/core/scene.h"
#include "engine/render/particle_burst.h"
#include "engine/render/render_registry.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/world_text.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/system_font.h"

namespace engine {
namespace {

class EffectsBatchTest : public EngineFixture {
protected:
    // Reads the registry and view as they are now, so changes to either show up only after another
    // call.
    void Build() {
        auto& r = engine.Service<RenderRegistry>();
        batch.Build(view, r.particleBursts(), r.trails(), r.worldTexts(), &fonts, &atlas);
    }
    // The camera at -10 on z looking along +z.
    ViewBasis view{{0.f, 0.f, -10.f}, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, {0.f, 0.f, 1.f}};
    FontLibrary fonts{{testing::kSystemFontFolder}};
    GlyphAtlas atlas;
    EffectsBatch batch;
};

TEST_F(EffectsBatchTest, LiveParticlesBecomeInstancesOutsideCulledLayers) {
    auto* go = GameObject::Create("burst");
    go->transform().SetPosition({1.f, 2.f, 3.f});
    // The settings are made in the callback so they are in place before the frame that emits.
    // Equal lower and upper bounds leave no random spread: all five particles stand still at size
    // 0.2.
    auto* burst = go->AddComponentWith<ParticleBurst>([](ParticleBurst& p) {
        p.settings().count = 5;
        p.settings().speed = {0.f, 0.f};
        p.settings().size = {0.2f, 0.2f};
    });
    Frame();
    ASSERT_EQ(burst->aliveCount(), 5);
    Build();
    ASSERT_EQ(batch.particles().size(), 5u);
    EXPECT_EQ(glm::vec3(batch.particles()[0].positionSize), burst->particles()[0].position);
    // xyz holds the position and w the size.
    EXPECT_FLOAT_EQ(batch.particles()[0].positionSize.w, 0.2f);

    go->SetLayer(3);
    // The mask admits layer 0 alone and the object is now on layer 3. Its particles are still
    // alive, but must not reach the batch.
    view.cullingMask = LayerMask::Of(0);
    Build();
    EXPECT_TRUE(batch.particles().empty());
}

TEST_F(EffectsBatchTest, TrailIsARibbonFacingTheCameraTaperingToTheTail) {
    auto* trail = GameObject::Create("axe")->AddComponent<TrailRenderer>(8);
    trail->SetWidth(0.4f);
    trail->SetTime(10.f);
    // All points are recorded at time 0, with x = 0 the oldest and so the tail, and x = 2 the
    // head.
    for (int i = 0; i < 3; ++i) trail->Record({static_cast<float>(i), 0.f, 0.f}, 0.f);
    Build();
    ASSERT_EQ(batch.trailVertices().size(), 12u) << "two segments, two triangles each";
    const auto& v = batch.trailVertices();
    // First segment: tail pair, then the middle pair.
    EXPECT_EQ(v[0].position, glm::vec3(0.f)) << "the tail has no width";
    EXPECT_EQ(v[0].color.a, 0.f);
    // The head is full width across the view (along y for a ribbon along x seen from -z).
    float headTop = -1.f, headBottom = 1.f;
    for (const WorldVertex& w : v) {
        // An exact comparison works because the ribbon is widened along y only, leaving x at the
        // recorded 2.
        if (w.position.x != 2.f) continue;
        headTop = std::max(headTop, w.position.y);
        headBottom = std::min(headBottom, w.position.y);
        EXPECT_FLOAT_EQ(w.color.a, 1.f);
        EXPECT_FLOAT_EQ(w.position.z, 0.f) << "the ribbon's face looks at the camera";
    }
    EXPECT_FLOAT_EQ(headTop - headBottom, 0.4f);

    trail->Clear();
    trail->Record({0.f, 0.f, 0.f}, 0.f);
    Build();
    EXPECT_TRUE(batch.trailVertices().empty()) << "one point is no ribbon";
}

TEST_F(EffectsBatchTest, WorldTextIsCentredOnItsObjectAtItsLineHeight) {
    // The expected sizes depend on real glyphs, so without the font there is nothing to measure.
    if (!fonts.Find("")) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    auto* go = GameObject::Create("damage");
    go->transform().SetPosition({0.f, 3.f, 0.f});
    auto* text = go->AddComponent<WorldText>();
    text->SetText("88");
    text->SetSize(0.5f);
    Build();
    const auto& v = batch.textVertices();
    // Two digits, each a quad of two triangles: 2 × 6 vertices.
    ASSERT_EQ(v.size(), 12u);
    // Start values far outside the text, so the first vertex replaces both and the loop ends with
    // the bounding box.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const WorldVertex& w : v) {
        lo = glm::min(lo, w.position);
        hi = glm::max(hi, w.position);
    }
    EXPECT_NEAR((lo.x + hi.x) * 0.5f, 0.f, 0.02f);
    EXPECT_NEAR((lo.y + hi.y) * 0.5f, 3.f, 0.06f);
    // Digits are about 0.73 em tall and a line about 1.16 em: 0.5 × 0.73 / 1.16.
    EXPECT_NEAR(hi.y - lo.y, 0.31f, 0.03f);
    // The camera's right and up axes have no z part, so text laid out along them keeps exactly one
    // depth.
    EXPECT_EQ(lo.z, hi.z) << "flat, facing the camera";

    // Not facing the camera: it lies in its own plane, here turned to face +x.
    text->SetFaceCamera(false);
    // A quarter turn about y takes the local x axis to -z. The width of the text then runs along z
    // and its extent in x shrinks to nothing, which the two checks below measure.
    go->transform().SetRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0.f, 1.f, 0.f)));
    Build();
    lo = glm::vec3(1e9f), hi = glm::vec3(-1e9f);
    for (const WorldVertex& w : batch.textVertices()) {
        lo = glm::min(lo, w.position);
        hi = glm::max(hi, w.position);
    }
    EXPECT_NEAR(hi.x - lo.x, 0.f, 1e-4f);
    EXPECT_GT(hi.z - lo.z, 0.2f);
}

}  // namespace
}  // namespace engine
