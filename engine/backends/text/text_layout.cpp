/*
 * Turns a string into pen positions in one pass over its code points, with two callers sharing the
 * walk: one stores glyphs and line widths, the other passes callbacks that do nothing and keeps
 * just the size. Because both run the same arithmetic at the same em, a measured size matches the
 * laid-out one.
 */
#include "engine/backends/text/text_layout.h"

#include <algorithm>

#include "engine/backends/text/font_face.h"
#include "engine/backends/text/utf8.h"

namespace engine {
namespace {

// Walks the text once; `place` sees every glyph, `endLine` every finished line's width.
template <class Place, class EndLine>
glm::vec2 Walk(const FontFace& face, std::string_view text, float em, float lineSpacing,
               Place&& place, EndLine&& endLine, float* ascentOut, float* advanceOut) {
    // Written as !(em > 0) so that a NaN size is refused along with zero and negative ones. No
    // line is reported in that case.
    if (text.empty() || !(em > 0.f)) return {0.f, 0.f};
    const FontLineMetrics metrics = face.LineMetrics(em);
    const float lineHeight = metrics.lineHeight();
    const float advance = lineHeight * lineSpacing;
    if (ascentOut) *ascentOut = metrics.ascent;
    if (advanceOut) *advanceOut = advance;
    int line = 0;
    float pen = 0, widest = 0;
    int previous = -1;
    for (size_t at = 0; at < text.size();) {
        const char32_t cp = NextCodePoint(text, at);
        if (cp == U'\n') {
            endLine(pen);
            widest = std::max(widest, pen);
            pen = 0;
            // Kerning must not reach across a line break, so the next glyph starts without a left
            // neighbour.
            previous = -1;
            ++line;
            continue;
        }
        if (cp == U'\r') continue;
        const int glyph = face.GlyphIndex(cp);
        if (previous >= 0) pen += face.Kerning(previous, glyph, em);
        place(PlacedGlyph{glyph, pen, metrics.ascent + static_cast<float>(line) * advance, line});
        pen += face.Advance(glyph, em);
        previous = glyph;
    }
    // The last line has no '\n' to close it. The text "a\n" therefore reports two lines, the
    // second of width 0.
    endLine(pen);
    widest = std::max(widest, pen);
    // With a line height of 20 and a spacing of 1.5, three lines end with line = 2 and give 20 + 2
    // × 30 = 80.
    return {widest, lineHeight + static_cast<float>(line) * advance};
}

}  // namespace

void LayoutText(const FontFace& face, std::string_view text, float emPixels, float lineSpacing,
                TextLayout& out) {
    out.Clear();
    out.size = Walk(
        face, text, emPixels, lineSpacing, [&](const PlacedGlyph& g) { out.glyphs.push_back(g); },
        [&](float width) { out.lineWidths.push_back(width); }, &out.ascent, &out.lineAdvance);
}

glm::vec2 MeasureText(const FontFace& face, std::string_view text, float emPixels,
                      float lineSpacing) {
    return Walk(
        face, text, emPixels, lineSpacing, [](const PlacedGlyph&) {}, [](float) {}, nullptr,
        nullptr);
}

}  // namespace engine
