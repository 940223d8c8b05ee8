#include "engine/backends/text/font_face.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/io/read_file.h"
#include "tests/support/system_font.h"

namespace engine {
namespace {

TEST(FontFaceTest, NonFontsAreRefusedWithTheirName) {
    auto text = FontFace::FromBytes("notes.ttf", "just some text, not a font at all");
    ASSERT_FALSE(text);
    EXPECT_EQ(text.Error().message, "notes.ttf: not a TrueType font");
    EXPECT_FALSE(FontFace::FromBytes("empty.ttf", ""));
    auto missing = FontFace::Load("/nonexistent/folder/Missing.ttf");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Error().message.find("Missing.ttf"), std::string::npos);
}

TEST(FontFaceTest, CutOffFontIsRefusedNotRead) {
    auto bytes = ReadWholeFile(testing::kSystemFont);
    if (!bytes) GTEST_SKIP() << testing::kSystemFont << " is missing (fonts-dejavu-core)";
    // The table directory survives but the tables it points at are gone.
    auto cut = FontFace::FromBytes("cut.ttf", bytes->substr(0, 4096));
    ASSERT_FALSE(cut);
    EXPECT_EQ(cut.Error().message, "cut.ttf: not a TrueType font");
}

TEST(FontFaceTest, MetricsScaleWithTheEm) {
    CLEAVE_REQUIRE_SYSTEM_FONT(face);
    const FontLineMetrics small = face->LineMetrics(10.f);
    const FontLineMetrics big = face->LineMetrics(40.f);
    EXPECT_GT(small.ascent, 0.f);
    EXPECT_GT(small.descent, 0.f);
    EXPECT_NEAR(big.lineHeight(), 4.f * small.lineHeight(), 1e-3f);
    // A line is a little more than an em in this family.
    EXPECT_GT(small.lineHeight(), 10.f);
    EXPECT_LT(small.lineHeight(), 13.f);
    const int a = face->GlyphIndex(U'A');
    ASSERT_NE(a, 0);
    EXPECT_NEAR(face->Advance(a, 40.f), 4.f * face->Advance(a, 10.f), 1e-3f);
}

TEST(FontFaceTest, GlyphsRasteriseAboveTheBaselineAndSpacesAreEmpty) {
    CLEAVE_REQUIRE_SYSTEM_FONT(face);
    const GlyphBitmap a = face->Rasterize(face->GlyphIndex(U'H'), 32.f);
    ASSERT_GT(a.width, 0);
    ASSERT_GT(a.height, 0);
    EXPECT_EQ(a.coverage.size(), static_cast<size_t>(a.width * a.height));
    // Capital H sits on the baseline and rises about 0.73 em.
    EXPECT_NEAR(static_cast<float>(-a.offsetY), 0.73f * 32.f, 2.f);
    EXPECT_NEAR(static_cast<float>(a.offsetY + a.height), 0.f, 1.f);
    EXPECT_EQ(*std::max_element(a.coverage.begin(), a.coverage.end()), 255)
        << "the stems are solid";

    const GlyphBitmap space = face->Rasterize(face->GlyphIndex(U' '), 32.f);
    EXPECT_EQ(space.width * space.height, 0);
    EXPECT_TRUE(space.coverage.empty());
    EXPECT_EQ(face->GlyphIndex(U'\U000F0000'), 0) << "private-use code points have no glyph";
}

}  // namespace
}  // namespace engine
