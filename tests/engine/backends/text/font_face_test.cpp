/*
 * Checks that a font is either loaded and measured correctly or refused with one clear line. A
 * tiny four-glyph font built in memory gives exact numbers and can be damaged one table at a time.
 * The list of damages feeds a parameterised test, in which each case makes its broken bytes and
 * names a piece of the message it expects. Tests on the installed system font then repeat the main
 * checks on a real file. A refusal may come from the general check, which says it is not a
 * TrueType font, or from a closer one that names the table or glyph.
 */
#include "engine/backends/text/font_face.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/read_file.h"
#include "tests/support/system_font.h"
#include "tests/support/tiny_font.h"

namespace engine {
namespace {

TEST(FontFaceTest, NonFontsAreRefusedWithTheirName) {
    auto text = FontFace::FromBytes("notes.ttf", "just some text, not a font at all");
    ASSERT_FALSE(text);
    EXPECT_EQ(text.Error().message, "notes.ttf: not a TrueType font");
    EXPECT_FALSE(FontFace::FromBytes("empty.ttf", ""));
    // A file that cannot be opened has to be reported with its name as well.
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

using testing::TinyFont;

TEST(FontFaceTest, AWholeSmallFontLoadsMeasuresAndDraws) {
    auto face = FontFace::FromBytes("tiny.ttf", TinyFont::Make().Bytes());
    ASSERT_TRUE(face) << face.Error().message;
    const int h = (*face)->GlyphIndex(U'H');
    const int i = (*face)->GlyphIndex(U'I');
    EXPECT_EQ(h, 2);
    EXPECT_EQ(i, 3);
    // Index 0 means that the font has no glyph for the character.
    EXPECT_EQ((*face)->GlyphIndex(U'Z'), 0);
    // Sizes scale with the em: an advance of 0.7 em is 70 at 100 pixels, and the kerning of -0.05
    // em is -5.
    EXPECT_FLOAT_EQ((*face)->Advance(h, 100.f), 70.f);
    EXPECT_FLOAT_EQ((*face)->Kerning(h, i, 100.f), -5.f);
    const FontLineMetrics m = (*face)->LineMetrics(100.f);
    // Ascent and descent are both positive distances from the baseline, so the line height is a
    // plain sum.
    EXPECT_FLOAT_EQ(m.ascent, 80.f);
    EXPECT_FLOAT_EQ(m.descent, 20.f);
    EXPECT_FLOAT_EQ(m.lineGap, 9.f);
    const GlyphBitmap bitmap = (*face)->Rasterize(h, 100.f);
    EXPECT_NEAR(bitmap.width, 54, 2);
    // The offset is the top row of the bitmap relative to the baseline with y pointing down, so
    // the negated value is the height above the baseline.
    EXPECT_NEAR(-bitmap.offsetY, 73, 1);
    EXPECT_EQ((*face)->Rasterize((*face)->GlyphIndex(U' '), 100.f).coverage.size(), 0u);
    // Glyphs the font does not have draw nothing and measure nothing.
    EXPECT_EQ((*face)->Rasterize(4000, 20.f).coverage.size(), 0u);
    EXPECT_EQ((*face)->Advance(4000, 20.f), 0.f);
}

TEST(FontFaceTest, AGlyphReachingFarPastItsEmIsNotDrawn) {
    TinyFont font = TinyFont::Make();
    // 'I' becomes a bar 32 ems tall: 8,192 pixels at a 256-pixel em, 512 at 16.
    const std::string huge = TinyFont::Glyph({TinyFont::Box(100, 0, 200, 32000)});
    const std::string& loca = font.tables["loca"];
    // Places are four bytes each with the high byte first, so glyph 3 starts at byte 12. Its two
    // low bytes, 14 and 15, are enough for a table this small.
    const size_t start = static_cast<unsigned char>(loca[14]) << 8 |
                         static_cast<unsigned char>(loca[15]);  // glyph 3, long places
    // Takes out as many bytes as it puts in, so the table keeps its length and the places of the
    // other glyphs stay right.
    font.tables["glyf"].replace(start, huge.size(), huge);
    auto face = FontFace::FromBytes("huge.ttf", font.Bytes());
    ASSERT_TRUE(face) << face.Error().message;
    const int i = (*face)->GlyphIndex(U'I');
    const GlyphBitmap big = (*face)->Rasterize(i, 256.f);
    // The oversized glyph gives an empty bitmap and not an error, and the same face still draws it
    // at a smaller size.
    EXPECT_EQ(big.width * big.height, 0);
    EXPECT_TRUE(big.coverage.empty());
    const GlyphBitmap small = (*face)->Rasterize(i, 16.f);
    EXPECT_NEAR(small.height, 512, 2);
}

// One damaged table of an otherwise whole font.
struct Damage {
    const char* name;
    // A function, so the broken bytes are made when the case runs and not when the list is built.
    std::function<std::string()> bytes;
    // A part of the expected message, not all of it.
    const char* says;
};

// GoogleTest finds this by its name and uses it to print a failing parameter as the case name.
void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

// Changes the tables before the file is put together. For damage to the file header or the table
// directory, use DamagedFile, which changes the finished bytes.
std::string Damaged(const std::function<void(TinyFont&)>& change) {
    TinyFont font = TinyFont::Make();
    change(font);
    return font.Bytes();
}

// The callback also gets the font the bytes came from, so it can look up where a table's directory
// entry lies.
std::string DamagedFile(const std::function<void(std::string&, const TinyFont&)>& change) {
    const TinyFont font = TinyFont::Make();
    std::string bytes = font.Bytes();
    change(bytes, font);
    return bytes;
}

// Where glyph `g` starts in the glyf table (long places).
size_t GlyphStart(const TinyFont& f, int g) {
    const std::string& loca = f.tables.at("loca");
    size_t at = 0;
    // Builds the number from four bytes, highest first. The casts keep bytes above 127 from
    // becoming negative.
    for (int i = 0; i < 4; ++i) at = at << 8 | static_cast<unsigned char>(loca[g * 4 + i]);
    return at;
}

const std::vector<Damage>& Damages() {
    // Built once on the first call. The case names end up as test names, so a new case needs a
    // name of its own.
    static const std::vector<Damage> cases = {
        {"loca past glyf",
         [] {
             // The start of glyph 2 goes 400 bytes past the end of the outlines.
             return Damaged([](TinyFont& f) {
                 TinyFont::Put32(f.tables["loca"], 2 * 4, f.tables["glyf"].size() + 400);
             });
         },
         "damaged font (its loca table places glyph 2 outside the glyf table)"},
        {"loca last place past glyf",
         [] {
             // Four glyphs need five places, as each glyph ends where the next one starts. Place 4
             // is only the end of the last glyph, yet it is checked too.
             return Damaged(
                 [](TinyFont& f) { TinyFont::Put32(f.tables["loca"], 4 * 4, 0x7FFFFFF0); });
         },
         "places glyph 4 outside the glyf table"},
        {"loca going backwards",
         [] { return Damaged([](TinyFont& f) { TinyFont::Put32(f.tables["loca"], 3 * 4, 0); }); },
         "places glyph 3 outside the glyf table"},
        {"glyf truncated",
         [] {
             // The places stay as they were, but the later ones now point past the shortened
             // table.
             return Damaged(
                 [](TinyFont& f) { f.tables["glyf"].resize(f.tables["glyf"].size() / 2); });
         },
         "outside the glyf table"},
        {"loca truncated",
         [] {
             // Drops the last place, so the four that are left give the last glyph no end.
             return Damaged(
                 [](TinyFont& f) { f.tables["loca"].resize(f.tables["loca"].size() - 4); });
         },
         "fewer places than the 4 glyphs it counts"},
        {"huge glyph count",
         [] { return Damaged([](TinyFont& f) { TinyFont::Put16(f.tables["maxp"], 4, 0xFFFF); }); },
         "fewer places than the 65535 glyphs it counts"},
        {"huge advance count",
         [] { return Damaged([](TinyFont& f) { TinyFont::Put16(f.tables["hhea"], 34, 0xFFFF); }); },
         "its hmtx table does not hold the advances of its 4 glyphs"},
        {"no advance count",
         [] { return Damaged([](TinyFont& f) { TinyFont::Put16(f.tables["hhea"], 34, 0); }); },
         "its hmtx table does not hold the advances"},
        {"hmtx truncated", [] { return Damaged([](TinyFont& f) { f.tables["hmtx"].resize(6); }); },
         "its hmtx table does not hold the advances"},
        {"huge contour count",
         [] {
             // The first two bytes of a glyph are its contour count. 0x7FFF is the largest
             // positive value, far more contours than the glyph has bytes for; a negative one
             // would mean a composite glyph.
             return Damaged(
                 [](TinyFont& f) { TinyFont::Put16(f.tables["glyf"], GlyphStart(f, 2), 0x7FFF); });
         },
         "damaged font (glyph 2 cannot be read)"},
        {"huge point count",
         [] {
             return Damaged([](TinyFont& f) {
                 // The 10-byte glyph header is followed by the last point number of the first
                 // contour. 0xFFFE claims 65535 points in a glyph of a few bytes.
                 TinyFont::Put16(f.tables["glyf"], GlyphStart(f, 3) + 10, 0xFFFE);
             });
         },
         "damaged font (glyph 3 cannot be read)"},
        {"glyph cut short",
         [] {
             return Damaged([](TinyFont& f) {
                 // Glyph 2 now ends 14 bytes after its start, just past its header. The places
                 // still rise and lie inside the table, so only reading the outline can show the
                 // damage.
                 TinyFont::Put32(f.tables["loca"], 3 * 4, GlyphStart(f, 2) + 14);
             });
         },
         "damaged font (glyph 2 cannot be read)"},
        {"no character map", [] { return Damaged([](TinyFont& f) { f.tables.erase("cmap"); }); },
         "damaged font (it maps no characters)"},
        {"no header", [] { return Damaged([](TinyFont& f) { f.tables.erase("head"); }); },
         "not a TrueType font"},
        {"zero em",
         [] { return Damaged([](TinyFont& f) { TinyFont::Put16(f.tables["head"], 18, 0); }); },
         "not a TrueType font"},
        {"zero tables",
         [] {
             // Bytes 4 and 5 of the file hold the number of tables.
             return DamagedFile([](std::string& b, const TinyFont&) { TinyFont::Put16(b, 4, 0); });
         },
         "not a TrueType font"},
        {"huge table count",
         [] {
             return DamagedFile(
                 [](std::string& b, const TinyFont&) { TinyFont::Put16(b, 4, 0xFFFF); });
         },
         "not a TrueType font"},
        {"table past the end",
         [] {
             return DamagedFile([](std::string& b, const TinyFont& f) {
                 // In a directory entry the offset is at byte 8 and the length at byte 12. An
                 // offset this close to the 32-bit limit could wrap round to a small number when a
                 // length is added.
                 TinyFont::Put32(b, f.DirectoryEntry("glyf") + 8, 0xFFFFFF00);
             });
         },
         "not a TrueType font"},
        {"huge table length",
         [] {
             return DamagedFile([](std::string& b, const TinyFont& f) {
                 // Added to the table's offset in 32 bits, this length would wrap to one less than
                 // the offset and look as if it fitted.
                 TinyFont::Put32(b, f.DirectoryEntry("loca") + 12, 0xFFFFFFFF);
             });
         },
         "not a TrueType font"},
        {"cut in half",
         [] {
             return DamagedFile([](std::string& b, const TinyFont&) { b.resize(b.size() / 2); });
         },
         "not a TrueType font"},
        {"directory only",
         [] { return DamagedFile([](std::string& b, const TinyFont&) { b.resize(12); }); },
         "not a TrueType font"},
    };
    return cases;
}

class DamagedFontTest : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedFontTest, IsRefusedInOneLineNamingTheFile) {
    auto face = FontFace::FromBytes("fonts/Damaged.ttf", GetParam().bytes());
    ASSERT_FALSE(face) << "a damaged font was taken";
    const std::string& message = face.Error().message;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(message.rfind("fonts/Damaged.ttf: ", 0), 0u) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().says), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(Tables, DamagedFontTest, ::testing::ValuesIn(Damages()),
                         [](const auto& info) {
                             // GoogleTest does not accept spaces in the names of parameterised
                             // tests.
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(FontFaceTest, TheSystemFontWithItsLocaPastItsGlyfIsRefused) {
    auto bytes = ReadWholeFile(testing::kSystemFont);
    if (!bytes) GTEST_SKIP() << testing::kSystemFont << " is missing (fonts-dejavu-core)";
    // The untouched font has to load first, or the refusal at the end would prove nothing about
    // the changed place.
    ASSERT_TRUE(FontFace::FromBytes("whole.ttf", *bytes));
    // The glyph of 'H' is sent past the end of the outlines, as the damaged file did.
    const size_t tables =
        static_cast<unsigned char>((*bytes)[4]) << 8 | static_cast<unsigned char>((*bytes)[5]);
    // Looks through the directory, whose 16-byte entries start at byte 12. Zero can stand for not
    // found, since the file header lies at offset 0.
    size_t loca = 0;
    for (size_t i = 0; i < tables; ++i)
        if (bytes->compare(12 + i * 16, 4, "loca") == 0) {
            loca = 0;
            for (int k = 0; k < 4; ++k)
                loca = loca << 8 | static_cast<unsigned char>((*bytes)[12 + i * 16 + 8 + k]);
        }
    ASSERT_NE(loca, 0u);
    auto whole = FontFace::FromBytes("whole.ttf", *bytes);
    const int h = (*whole)->GlyphIndex(U'H');
    // The change relies on this font using four-byte places. The new value is 16,777,200, far past
    // the outlines, and all other bytes stay the same.
    TinyFont::Put32(*bytes, loca + static_cast<size_t>(h) * 4, 0x00FFFFF0);
    auto damaged = FontFace::FromBytes("DejaVuSans.ttf", *bytes);
    ASSERT_FALSE(damaged);
    EXPECT_EQ(damaged.Error().message,
              "DejaVuSans.ttf: damaged font (its loca table places glyph " + std::to_string(h) +
                  " outside the glyf table)");
}

TEST(FontFaceTest, MetricsScaleWithTheEm) {
    // The macro provides the `face` used below.
    CLEAVE_REQUIRE_SYSTEM_FONT(face);
    const FontLineMetrics small = face->LineMetrics(10.f);
    const FontLineMetrics big = face->LineMetrics(40.f);
    EXPECT_GT(small.ascent, 0.f);
    EXPECT_GT(small.descent, 0.f);
    // Going from 10 to 40 pixels must multiply each measure by exactly 4, which would fail if
    // metrics were rounded to whole pixels.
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
    // The offset of the top row plus the height is the bottom edge, which for an H should be on
    // the baseline, at 0.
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
