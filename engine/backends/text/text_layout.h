#pragma once
// Places the glyphs of a text: lines break at '\n' only, pens advance with kerning. Positions
// are pixels from the top-left corner of the text block, y growing downwards, at an em of
// `emPixels`. A block of n lines is one line high plus (n - 1) × line height × lineSpacing,
// the same shape the UI's estimate has.
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class FontFace;

struct PlacedGlyph {
    int glyph = 0;
    float penX = 0;      // where the glyph's origin sits on its line
    float baseline = 0;  // y of the line's baseline
    int line = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // spaces included (they carry no bitmap)
    std::vector<float> lineWidths;
    glm::vec2 size{0.f};
    float ascent = 0;
    float lineAdvance = 0;  // baseline to baseline

    void Clear() {
        glyphs.clear();
        lineWidths.clear();
        size = {0.f, 0.f};
    }
};

// Fills `out` (cleared first). Empty text or a size of 0 or less gives an empty layout.
void LayoutText(const FontFace& face, std::string_view text, float emPixels, float lineSpacing,
                TextLayout& out);

// The size alone, without keeping the glyphs.
glm::vec2 MeasureText(const FontFace& face, std::string_view text, float emPixels,
                      float lineSpacing);

}  // namespace engine
