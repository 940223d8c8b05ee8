/*
 * Build empties its lists and fills them again from the bursts, trails and texts it is given,
 * leaving out objects whose layer the camera does not draw. Particles go out as one instance each,
 * while AddTrail and AddText work out corners in world space and expand them to triangles through
 * PushQuad. The lists hold one camera's view, so they have to be used before the next Build.
 * Without both a font library and an atlas no texts are made.
 */
#include "engine/backends/draw/effects_batch.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/backends/text/font_face.h"
#include "engine/backends/text/font_library.h"
#include "engine/backends/text/glyph_atlas.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_burst.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/world_text.h"

namespace engine {
namespace {

bool Visible(const Component& c, LayerMask mask) {
    return mask == LayerMask::All() || mask.Contains(c.gameObject().layer());
}

void PushQuad(std::vector<WorldVertex>& out, const WorldVertex (&v)[4]) {
    // The corners must run round the edge of the quad, since the two triangles share the diagonal
    // from 0 to 2.
    for (int i : {0, 1, 2, 0, 2, 3}) out.push_back(v[i]);
}

}  // namespace

void EffectsBatch::Build(const ViewBasis& view, std::span<ParticleBurst* const> bursts,
                         std::span<TrailRenderer* const> trails, std::span<WorldText* const> texts,
                         FontLibrary* fonts, GlyphAtlas* atlas) {
    particles_.clear();
    trails_.clear();
    texts_.clear();
    for (const ParticleBurst* burst : bursts) {
        if (!Visible(*burst, view.cullingMask)) continue;
        for (const Particle& p : burst->particles())
            if (p.color.a > 0.f && p.size > 0.f)
                particles_.push_back({glm::vec4(p.position, p.size), p.color.ToVec4()});
    }
    for (const TrailRenderer* trail : trails)
        if (Visible(*trail, view.cullingMask)) AddTrail(view, *trail);
    if (fonts && atlas) {
        for (WorldText* text : texts)
            if (Visible(*text, view.cullingMask)) AddText(view, *text, *fonts, *atlas);
    }
}

void EffectsBatch::AddTrail(const ViewBasis& view, const TrailRenderer& trail) {
    const int n = trail.pointCount();
    // A single point has no direction and would make n - 1 below 0. The negated comparison also
    // turns away a NaN width.
    if (n < 2 || !(trail.width() > 0.f)) return;
    const glm::vec4 color = trail.color().ToVec4();
    WorldVertex previous[2];
    for (int i = 0; i < n; ++i) {
        const glm::vec3 p = trail.GetPoint(i).position;
        // Along the ribbon at this point; the ends use their one neighbour.
        const glm::vec3 along = trail.GetPoint(std::min(i + 1, n - 1)).position -
                                trail.GetPoint(std::max(i - 1, 0)).position;
        // Perpendicular to both the ribbon and the line to the camera, so the flat side faces the
        // viewer. It shrinks to nothing where the trail runs straight at the camera or its points
        // coincide; view.right stands in there.
        glm::vec3 side = glm::cross(along, view.position - p);
        const float length = glm::length(side);
        side = length > 1e-6f ? side / length : view.right;
        // Oldest point (the tail) is thin and clear, the newest is full width.
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        // With 5 points t runs 0, 0.25, 0.5, 0.75, 1, so a trail of width 2 reaches 0.25 to each
        // side at its second point.
        const glm::vec3 half = side * (trail.width() * 0.5f * t);
        glm::vec4 c = color;
        c.a *= t;
        const WorldVertex left{p - half, {0.f, 0.f}, c};
        const WorldVertex right{p + half, {0.f, 0.f}, c};
        if (i > 0) {
            // Each segment starts from the pair kept from the last point, so neighbouring quads
            // meet without a gap.
            const WorldVertex quad[4] = {previous[0], left, right, previous[1]};
            PushQuad(trails_, quad);
        }
        previous[0] = left;
        previous[1] = right;
    }
}

void EffectsBatch::AddText(const ViewBasis& view, WorldText& text, FontLibrary& fonts,
                           GlyphAtlas& atlas) {
    if (text.text().empty() || !(text.size() > 0.f) || !(text.color().a > 0.f)) return;
    const FontFace* face = fonts.Find("");
    if (!face) return;
    glyphs_.clear();
    BuildGlyphQuads(*face, atlas, text.text(), kWorldTextPixels, 1.f, 0.5f, layout_, glyphs_);
    if (glyphs_.empty()) return;
    const Transform& t = text.transform();
    const glm::vec3 scale = t.lossyScale();
    // Glyphs are laid out in pixels at the fixed raster size. If a line is 80 pixels high, a text
    // of size 2 at scale 1 gets 2 / 80 = 0.025 world units per pixel.
    const float lineHeight = face->LineMetrics(static_cast<float>(kWorldTextPixels)).lineHeight();
    // `size` is one line's height in world units.
    const float worldPerPixel = text.size() * std::fabs(scale.y) / lineHeight;
    glm::vec3 right = view.right, up = view.up;
    if (!text.faceCamera()) {
        right = t.right();
        up = t.up();
    }
    const glm::vec3 centre = t.position();
    const glm::vec2 half = layout_.size * 0.5f;
    const glm::vec4 color = text.color().ToVec4();
    for (const GlyphQuad& g : glyphs_) {
        // Pixels from the block's centre, y up.
        const float x0 = g.topLeft.x - half.x, x1 = x0 + g.size.x;
        // The layout measures down from the top and the world up, hence the flip: in a block 100
        // high, a glyph 10 from the top and 30 high spans y from 40 down to 10.
        const float y1 = half.y - g.topLeft.y, y0 = y1 - g.size.y;
        auto at = [&](float x, float y) { return centre + (right * x + up * y) * worldPerPixel; };
        const glm::vec2 a = g.atlasMin;
        const WorldVertex quad[4] = {
            {at(x0, y0), {a.x, a.y + g.size.y}, color},
            {at(x0, y1), {a.x, a.y}, color},
            {at(x1, y1), {a.x + g.size.x, a.y}, color},
            {at(x1, y0), {a.x + g.size.x, a.y + g.size.y}, color},
        };
        PushQuad(texts_, quad);
    }
}

}  // namespace engine
