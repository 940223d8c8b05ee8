/*
 * Checks how text becomes pen positions, line widths and a total size, all in proportion to the em
 * size. LayoutText fills a caller's TextLayout with the placed glyphs, while MeasureText returns
 * the size alone and has to agree with it. Expected values come from the face's own advances,
 * kerning and line metrics, not from fixed numbers.
 */
#include "engine/backends/text/text_layout.h"

#include <gtest/gtest.h>

#include "tests/support/system_font.h"

namespace engine {
namespace {

TEST(TextLayoutTest, EmptyTextOrSizeGivesNothing) {
    CLEAVE_REQUIRE_SYSTEM_FONT(face);
    TextLayout layout;
    LayoutText(*face, "", 20.f, 1.f, layout);
    EXPECT_TRUE(layout.glyphs.empty());
    EXPECT_EQ(layout.size, glm::vec2(0.f));
    // A zero or negative em measures as nothing instead of giving negative sizes.
    EXPECT_EQ(MeasureText(*face, "abc", 0.f, 1.f), glm::vec2(0.f));
    EXPECT_EQ(MeasureText(*face, "abc", -3.f, 1.f), glm::vec2(0.f));
}

TEST(TextLayoutTest, PensAdvanceByGlyphWidthsAndKerning) {
    CLEAVE_REQUIRE_SYSTEM_FONT(face);
    const float em = 24.f;
    const int t = face->GlyphIndex(U'T'), o = face->GlyphIndex(U'o');
    TextLayout layout;
    LayoutText(*face, "To", em, 1.f, layout);
    ASSERT_EQ(layout.glyphs.size(), 2u);
    EXPECT_EQ(layout.glyphs[0].penX, 0.f);
    // Kerning belongs to the pair and is added before the second pen position, so it shifts the o
    // and the total width alike.
    const float expected = face->Advance(t, em) + face->Kerning(t, o, em);
    EXPECT_FLOAT_EQ(layout.glyphs[1].penX, expected);
    EXPECT_FLOAT_EQ(layout.size.x, expected + face->Advance(o, em));
    EXPECT_FLOAT_EQ(layout.glyphs[0].baseline, face->LineMetrics(em).ascent);
    EXPECT_FLOAT_EQ(layout.size.y, face->LineMetrics(em).lineHeight());
}

TEST(TextLayoutTest, LinesBreakAtNewlinesWithSpacing) {
    CLEAVE_REQUIRE_SYSTEM_FONT(face);
    const float em = 20.f, spacing = 1.5f;
    const float line = face->LineMetrics(em).lineHeight();
    TextLayout layout;
    LayoutText(*face, "wide line\nab\n", em, spacing, layout);
    ASSERT_EQ(layout.lineWidths.size(), 3u);
    EXPECT_EQ(layout.lineWidths[2], 0.f) << "a trailing newline opens an empty line";
    EXPECT_EQ(layout.size.x, layout.lineWidths[0]);
    EXPECT_GT(layout.lineWidths[0], layout.lineWidths[1]);
    // The first line counts at plain height and spacing applies to the steps after it: with 1.5
    // and three lines the total is 1 + 2 × 1.5 = 4 line heights.
    EXPECT_FLOAT_EQ(layout.size.y, line + 2.f * line * spacing);
    // The nine characters of "wide line", its space included, take indices 0 to 8, and the newline
    // adds no glyph.
    const PlacedGlyph& a = layout.glyphs[9];  // first glyph of the second line
    EXPECT_EQ(a.line, 1);
    EXPECT_EQ(a.penX, 0.f);
    EXPECT_FLOAT_EQ(a.baseline - layout.glyphs[0].baseline, line * spacing);
    EXPECT_EQ(MeasureText(*face, "wide line\nab\n", em, spacing), layout.size);
}

TEST(TextLayoutTest, SizeGrowsInProportionToTheEm) {
    CLEAVE_REQUIRE_SYSTEM_FONT(face);
    const glm::vec2 small = MeasureText(*face, "Level 12", 14.f, 1.f);
    const glm::vec2 big = MeasureText(*face, "Level 12", 28.f, 1.f);
    EXPECT_NEAR(big.x, 2.f * small.x, 1e-3f);
    EXPECT_NEAR(big.y, 2.f * small.y, 1e-3f);
}

}  // namespace
}  // namespace engine
