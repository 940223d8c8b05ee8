/*
 * Checks the built-in estimate of text size and the replaceable measure that takes its place. The
 * estimate allows 0.55 of the font size per character and 1.2 per line.
 */
#include "engine/ui/text_measure.h"

#include "tests/support/engine_fixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

using TextMeasureTest = EngineFixture;

TEST_F(TextMeasureTest, EstimateCountsCharactersOfTheLongestLineAndTheLines) {
    struct Case {
        const char* text;
        glm::vec2 size;  // at 10 points, line spacing 1
    };
    // The third case has 8 characters in its longest line, the trailing space included: 8 x 5.5 =
    // 44.
    const Case cases[] = {
        {"", {0, 0}},
        {"abcd", {22, 12}},
        {"Combine \n3/3", {44, 24}},
        {"\xC3\xA9t\xC3\xA9", {16.5f, 12}},  // two-byte letters count once
    };
    for (const Case& c : cases) {
        const glm::vec2 s = TextMeasure::Estimate(c.text, 10, 1.f);
        EXPECT_NEAR(s.x, c.size.x, 1e-4f) << c.text;
        EXPECT_NEAR(s.y, c.size.y, 1e-4f) << c.text;
    }
    // Spacing stretches the step between lines, not the first line: 12 + 2 x 12 = 36.
    EXPECT_NEAR(TextMeasure::Estimate("a\nb", 10, 2.f).y, 36, 1e-4f);
    EXPECT_EQ(TextMeasure::Estimate("abc", 0, 1.f), glm::vec2(0));
}

TEST_F(TextMeasureTest, InstalledMeasureIsUsedUntilRemoved) {
    TextMeasure& m = TextMeasure::Current();
    const uint32_t before = m.generation();
    m.Set([](std::string_view text, std::string_view, int size, float) {
        return glm::vec2(text.size() * size, size);
    });
    // The generation changes with the measure, so a size worked out earlier can be recognised as
    // stale.
    EXPECT_NE(m.generation(), before);
    EXPECT_EQ(m.Measure("abc", "DejaVuSans", 10, 1.f), glm::vec2(30, 10));
    // An empty function brings the estimate back.
    m.Set(nullptr);
    EXPECT_EQ(m.Measure("abc", "DejaVuSans", 10, 1.f), TextMeasure::Estimate("abc", 10, 1.f));
}

}  // namespace
