/*
 * Loads arbitrary bytes as a TrueType font and returns the first problem found, or an empty
 * string. A refused font is judged by its error message alone. One that loads goes through
 * metrics, kerning, rasterizing, atlas placement and text measuring, where measures must be finite
 * and glyphs must lie inside the atlas.
 */
#include <cmath>
#include <string>

#include "engine/backends/text/font_face.h"
#include "engine/backends/text/glyph_atlas.h"
#include "engine/backends/text/text_layout.h"
#include "tests/fuzz/fuzz_entries.h"
#include "tests/fuzz/refusal.h"

namespace fuzz {

std::string TrueTypeFont(const std::uint8_t* data, std::size_t size) {
    const std::string name = "fuzz.ttf";
    auto face =
        engine::FontFace::FromBytes(name, std::string(reinterpret_cast<const char*>(data), size));
    if (!face) return RefusalProblem(face.Error().message, name + ": ");
    const engine::FontFace& f = **face;
    const engine::FontLineMetrics m = f.LineMetrics(20.f);
    if (!std::isfinite(m.lineHeight())) return "the line height is not a number";
    // A font that loaded draws any text without fault, at every size the atlas makes.
    engine::GlyphAtlas atlas(64, 512);
    // Glyph 0 stands in as the left neighbour of the first character.
    int previous = 0;
    for (char32_t c : {U'H', U'I', U' ', U'A', U'\uFFFD', U'\U0010FFFF'}) {
        const int glyph = f.GlyphIndex(c);
        if (!std::isfinite(f.Advance(glyph, 20.f)) ||
            !std::isfinite(f.Kerning(previous, glyph, 20.f)))
            return "an advance or kerning is not a number";
        previous = glyph;
        for (int px : {1, 13, 64, engine::GlyphAtlas::kMaxPixelSize}) {
            const engine::GlyphBitmap bitmap = f.Rasterize(glyph, static_cast<float>(px));
            // Both sides are widened before multiplying, so the product is not formed in int.
            if (bitmap.coverage.size() !=
                static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height))
                return "a glyph's pixels do not fill its bitmap";
            // One atlas takes all 6 x 4 = 24 requests, so later glyphs are placed among earlier
            // ones.
            const engine::AtlasGlyph& placed = atlas.Get(f, glyph, px);
            if (placed.x < 0 || placed.y < 0 || placed.x + placed.width > atlas.size() ||
                placed.y + placed.height > atlas.size())
                return "a glyph was placed outside the atlas";
        }
    }
    // Measures across a line break and ends with U+FFFD, written as its three UTF-8 bytes.
    const glm::vec2 text = engine::MeasureText(f, "HI A\nI\xef\xbf\xbd", 20.f, 1.f);
    if (!std::isfinite(text.x) || !std::isfinite(text.y)) return "a text's size is not a number";
    return "";
}

}  // namespace fuzz
