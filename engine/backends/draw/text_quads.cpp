/*
 * Runs the text through layout, then fetches each placed glyph's bitmap from the atlas and appends
 * a rectangle for it.
 */
#include "engine/backends/draw/text_quads.h"

#include <cmath>

#include "engine/backends/text/font_face.h"
#include "engine/backends/text/glyph_atlas.h"

namespace engine {

void BuildGlyphQuads(const FontFace& face, GlyphAtlas& atlas, std::string_view text, int pixelSize,
                     float lineSpacing, float alignX, TextLayout& layout,
                     std::vector<GlyphQuad>& out) {
    LayoutText(face, text, static_cast<float>(pixelSize), lineSpacing, layout);
    for (const PlacedGlyph& g : layout.glyphs) {
        const AtlasGlyph& a = atlas.Get(face, g.glyph, pixelSize);
        // A glyph with an empty bitmap adds no quad, so counts may differ from the layout.
        if (a.width <= 0 || a.height <= 0) continue;
        // In a 100 pixel block, a 60 pixel line with alignX 0.5 moves right by 20.
        const float lineShift =
            (layout.size.x - layout.lineWidths[static_cast<size_t>(g.line)]) * alignX;
        // Whole pixels, so every texel lands on one screen pixel.
        const glm::vec2 topLeft{std::round(g.penX + lineShift) + static_cast<float>(a.offsetX),
                                std::round(g.baseline) + static_cast<float>(a.offsetY)};
        out.push_back({topLeft, glm::vec2(a.width, a.height), glm::vec2(a.x, a.y)});
    }
}

}  // namespace engine
