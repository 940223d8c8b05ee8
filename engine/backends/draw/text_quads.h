#pragma once
// Turns a text layout into glyph rectangles: where each visible glyph's bitmap goes, in pixels
// from the block's top-left corner (y down), with each line moved along by the alignment, and
// which part of the atlas it shows. Shared by the UI pass and world-space texts.
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/backends/text/text_layout.h"

namespace engine {

class FontFace;
class GlyphAtlas;

struct GlyphQuad {
    glm::vec2 topLeft{0.f};   // pixels from the block's top-left, y down
    glm::vec2 size{0.f};      // pixels
    glm::vec2 atlasMin{0.f};  // atlas pixels of the top-left texel corner
};

// Lays out `text` at `pixelSize` (an integer em, the size glyphs are rasterised at), lines
// placed by `alignX` (0 left, 0.5 centre, 1 right) within the widest line. Fills `layout` and
// appends to `out`; the block's size is layout.size.
void BuildGlyphQuads(const FontFace& face, GlyphAtlas& atlas, std::string_view text, int pixelSize,
                     float lineSpacing, float alignX, TextLayout& layout,
                     std::vector<GlyphQuad>& out);

}  // namespace engine
