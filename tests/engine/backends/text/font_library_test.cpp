/*
 * Checks how a list of folders turns into a usable font: a name is looked up folder by folder, a
 * miss or damaged file falls back to the default font, and with no font at all measuring still
 * answers with an estimate. The tests fill a scratch directory, query the library and count
 * captured log lines, because a caller sees a fallback only as a different face plus a message.
 * Tests that need real glyphs skip when the system font is not installed.
 */
#include "engine/backends/text/font_library.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/backends/text/font_face.h"
#include "engine/core/log.h"
#include "engine/ui/text_measure.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/system_font.h"
#include "tests/support/tiny_font.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class FontLibraryTest : public ::testing::Test {
protected:
    // Echo is a global switch, so it goes off for the expected warnings and the destructor turns
    // it back on for the tests that follow.
    FontLibraryTest() { Log::SetEcho(false); }
    ~FontLibraryTest() override { Log::SetEcho(true); }
    testing::ScratchDir dir;
    LogCapture log;
};

TEST_F(FontLibraryTest, FindsByNameInFolderOrderAndFallsBackToTheDefault) {
    if (!fs::exists(testing::kSystemFont)) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    fs::create_directories(dir.Path() / "own");
    // A different face copied under a new file name shows that lookup goes by file name, not by
    // the family name stored in the font.
    fs::copy_file(testing::kSystemFontFolder / "DejaVuSansMono.ttf",
                  dir.Path() / "own" / "Label.ttf");
    FontLibrary fonts({dir.Path() / "own", testing::kSystemFontFolder});

    const FontFace* label = fonts.Find("Label");
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->name().find("Label.ttf"), std::string::npos);
    const FontFace* plain = fonts.Find("");
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(plain->name().find("DejaVuSans.ttf"), std::string::npos);

    EXPECT_EQ(fonts.Find("NoSuchFont"), plain);
    // The second miss is needed for the count below: it has to return the same face without adding
    // a warning.
    EXPECT_EQ(fonts.Find("NoSuchFont"), plain);
    EXPECT_EQ(log.CountContaining("font 'NoSuchFont' not found"), 1) << "warned once";
    // A name reaching out of the font folders is never opened.
    EXPECT_EQ(fonts.Find("../own/Label"), plain);
}

TEST_F(FontLibraryTest, WithoutAnyFontOneErrorAndTheEstimate) {
    FontLibrary fonts({dir.Path()});
    EXPECT_EQ(fonts.Find("DejaVuSans"), nullptr);
    EXPECT_EQ(fonts.Find("Other"), nullptr);
    // Two different names failed above, yet the error is logged once for the library, not once per
    // name.
    EXPECT_EQ(log.CountContaining("no font to draw text with"), 1);
    EXPECT_EQ(log.CountContaining("fonts-dejavu-core"), 1) << "the message says what to install";
    EXPECT_EQ(fonts.Measure("abc\nd", "DejaVuSans", 20, 1.f),
              ui::TextMeasure::Estimate("abc\nd", 20, 1.f));
}

TEST_F(FontLibraryTest, BrokenFontFileIsNamedAndSkipped) {
    if (!fs::exists(testing::kSystemFont)) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    // The broken copy lies in the folder searched first, so it is met before the good one.
    dir.Write("own/DejaVuSans.ttf", "garbage");
    FontLibrary fonts({dir.Path() / "own", testing::kSystemFontFolder});
    const FontFace* face = fonts.Find("DejaVuSans");
    ASSERT_NE(face, nullptr) << "the next folder's copy is used";
    EXPECT_EQ(log.CountContaining("own/DejaVuSans.ttf: not a TrueType font"), 1);
}

TEST_F(FontLibraryTest, DamagedFontsFallBackToTheSystemFontWithOneWarningEach) {
    if (!fs::exists(testing::kSystemFont)) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    testing::TinyFont badLoca = testing::TinyFont::Make();
    // Only one loca value is overwritten, so the file is still recognised as TrueType and is
    // refused for that table. The file cut in half below gets the other message.
    testing::TinyFont::Put32(badLoca.tables["loca"], 8, 0x00FFFFF0);
    dir.Write("own/DejaVuSans.ttf", badLoca.Bytes());
    std::string cut = testing::TinyFont::Make().Bytes();
    cut.resize(cut.size() / 2);
    dir.Write("own/Label.ttf", cut);
    FontLibrary fonts({dir.Path() / "own", testing::kSystemFontFolder});

    const FontFace* plain = fonts.Find("DejaVuSans");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->name(), testing::kSystemFont.string());
    // Here the default font's first copy is damaged too, so the fallback has to reach the second
    // folder.
    EXPECT_EQ(fonts.Find("Label"), plain) << "a damaged named font draws in the default one";
    EXPECT_EQ(log.CountContaining("own/DejaVuSans.ttf: damaged font (its loca table"), 1);
    EXPECT_EQ(log.CountContaining("own/Label.ttf: not a TrueType font"), 1);
    EXPECT_EQ(log.CountContaining("font 'Label' not found; texts in it use DejaVuSans"), 1);
    EXPECT_GT(fonts.Measure("HI", "Label", 20, 1.f).x, 0.f);
}

TEST_F(FontLibraryTest, MeasureUsesTheFontsOwnAdvances) {
    if (!fs::exists(testing::kSystemFont)) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    FontLibrary fonts({testing::kSystemFontFolder});
    // Narrow and wide letters differ, which the per-character estimate cannot see.
    const glm::vec2 narrow = fonts.Measure("iiii", "DejaVuSans", 20, 1.f);
    const glm::vec2 wide = fonts.Measure("WWWW", "DejaVuSans", 20, 1.f);
    EXPECT_GT(wide.x, 2.f * narrow.x);
    // Height depends on font, size and line count, not on the letters.
    EXPECT_EQ(narrow.y, wide.y);
}

}  // namespace
}  // namespace engine
