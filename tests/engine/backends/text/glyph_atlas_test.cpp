/*
 * Checks that the atlas gives a glyph at a given size one rectangle holding its bitmap and reuses
 * it on later requests. When room runs out it first grows, keeping placed rectangles valid, and at
 * its largest size it empties and raises its generation, after which old rectangles no longer
 * count. The tests read pixels back through the returned rectangles to compare them with the
 * font's own bitmaps.
 */
#include "engine/backends/text/glyph_atlas.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/backends/text/font_face.h"
#include "tests/support/system_font.h"

namespace engine {
namespace {

// Edges that merely touch do not overlap: with a at x 0 and width 10, and b at x 10, the test 10 <
// 10 fails.
bool Overlap(const AtlasGlyph& a, const AtlasGlyph& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Rows are atlas.size() bytes apart, so the current size must be used even for glyphs placed
// before a growth. At size 64 a glyph at x 3, y 2 starts at index 131 and its second row at 195.
std::vector<std::uint8_t> Copy(const GlyphAtlas& atlas, const AtlasGlyph& g) {
    std::vector<std::uint8_t> out;
    for (int row = 0; row < g.height; ++row)
        for (int col = 0; col < g.width; ++col)
            out.push_back(
                atlas.pixels()[static_cast<size_t>((g.y + row) * atlas.size() + g.x + col)]);
    return out;
}

TEST(GlyphAtlasTest, EachGlyphAndSizeIsRasterisedOnceWithItsBitmap) {
    CLEAVE_REQUIRE_SYSTEM_FONT(face);
    GlyphAtlas atlas(128, 128);
    const int h = face->GlyphIndex(U'H');
    const AtlasGlyph first = atlas.Get(*face, h, 20);
    const std::uint64_t revision = atlas.revision();
    const AtlasGlyph again = atlas.Get(*face, h, 20);
    EXPECT_EQ(atlas.glyphCount(), 1u);
    EXPECT_EQ(atlas.revision(), revision) << "a cached glyph changes nothing";
    EXPECT_EQ(again.x, first.x);
    EXPECT_EQ(again.y, first.y);
    EXPECT_EQ(Copy(atlas, first), face->Rasterize(h, 20.f).coverage);
    // The dirty rows form a half-open range, with the end row just past the last changed one.
    EXPECT_LE(atlas.dirtyFirstRow(), first.y);
    EXPECT_GE(atlas.dirtyEndRow(), first.y + first.height);

    const AtlasGlyph bigger = atlas.Get(*face, h, 40);
    EXPECT_EQ(atlas.glyphCount(), 2u);
    EXPECT_GT(bigger.height, first.height);
    EXPECT_FALSE(Overlap(first, bigger));
}

TEST(GlyphAtlasTest, GrowingKeepsEveryPlacedGlyph) {
    CLEAVE_REQUIRE_SYSTEM_FONT(face);
    GlyphAtlas atlas(64, 512);
    std::vector<AtlasGlyph> placed;
    std::vector<std::vector<std::uint8_t>> bitmaps;
    for (char32_t c : std::u32string_view(U"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) {
        placed.push_back(atlas.Get(*face, face->GlyphIndex(c), 30));
        // Copied straight after placement, before later glyphs can make the atlas grow, as the
        // reference for the comparison below.
        bitmaps.push_back(Copy(atlas, placed.back()));
    }
    EXPECT_GT(atlas.size(), 64) << "36 glyphs of 30 pixels do not fit in 64 × 64";
    EXPECT_EQ(atlas.generation(), 0u);
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(Copy(atlas, placed[i]), bitmaps[i]) << "glyph " << i;
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(placed[i], placed[j]));
    }
}

TEST(GlyphAtlasTest, FullAtTheLargestSizeItEmptiesAndStartsAgain) {
    CLEAVE_REQUIRE_SYSTEM_FONT(face);
    GlyphAtlas atlas(64, 64);
    // Start and largest size are both 64, so growing is impossible. A new size is a new entry, and
    // the loop stops at the first emptying, which leaves just the last glyph.
    for (int size = 20; size < 60 && atlas.generation() == 0; size += 4)
        atlas.Get(*face, face->GlyphIndex(U'W'), size);
    EXPECT_EQ(atlas.generation(), 1u);
    EXPECT_EQ(atlas.size(), 64);
    EXPECT_EQ(atlas.glyphCount(), 1u) << "only the glyph that did not fit is kept";
    EXPECT_TRUE(atlas.resized()) << "the emptied atlas goes up whole";
}

TEST(GlyphAtlasTest, SpacesAndOversizedGlyphsTakeNoRoom) {
    CLEAVE_REQUIRE_SYSTEM_FONT(face);
    GlyphAtlas atlas(32, 32);
    const AtlasGlyph space = atlas.Get(*face, face->GlyphIndex(U' '), 20);
    EXPECT_EQ(space.width, 0);
    const AtlasGlyph huge = atlas.Get(*face, face->GlyphIndex(U'M'), 1000);
    EXPECT_EQ(huge.width, 0) << "a glyph larger than the whole atlas is not drawn";
    EXPECT_EQ(atlas.size(), 32);
}

}  // namespace
}  // namespace engine
