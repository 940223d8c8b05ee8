#include "engine/ui/text.h"

#include "engine/ui/text_measure.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Every character is as wide as the size and lines as high; calls are counted.
class UiTextTest : public UiFixture {
protected:
    UiTextTest() {
        TextMeasure::Current().Set(
            [this](std::string_view text, std::string_view, int size, float) {
                ++measures;
                return glm::vec2(static_cast<float>(text.size() * size), static_cast<float>(size));
            });
        canvas = MakeCanvas();
        label = MakeRect("label", *canvas, {0, 0}, {0, 0}, {0, 0}, {100, 30});
        text = label->gameObject().AddComponent<Text>();
        text->SetText("12345");
        text->SetFontSize(14);
        text->SetResizeTextRange(8, 40);
    }
    int measures = 0;
    Canvas* canvas;
    RectTransform* label;
    Text* text;
};

TEST_F(UiTextTest, BestFitTakesTheLargestSizeThatFits) {
    EXPECT_EQ(text->DrawnFontSize(), 14);  // best fit off
    text->SetResizeTextForBestFit(true);
    EXPECT_EQ(text->DrawnFontSize(), 20);  // 5 x 20 = 100 wide
    label->SetSizeDelta({400, 30});
    EXPECT_EQ(text->DrawnFontSize(), 30);  // now the height limits
    label->SetSizeDelta({100, 30});
    text->SetText("a much longer text than fits");
    EXPECT_EQ(text->DrawnFontSize(), 8);  // nothing fits: the smallest allowed
}

TEST_F(UiTextTest, BestFitIsWorkedOutAgainOnlyWhenSomethingChanged) {
    text->SetResizeTextForBestFit(true);
    text->DrawnFontSize();
    const int afterFirst = measures;
    text->DrawnFontSize();
    text->SetText("12345");  // the same text
    text->DrawnFontSize();
    EXPECT_EQ(measures, afterFirst);
    text->SetText("123");
    EXPECT_EQ(text->DrawnFontSize(), 30);
    EXPECT_GT(measures, afterFirst);
}

}  // namespace
