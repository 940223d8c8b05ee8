/*
 * Checks a slider's value rules and how the value drives its fill and handle. Every new value goes
 * through clamping, and through rounding if asked, before it is stored, shown and announced. The
 * fixture records the announcements, and the rectangles are compared on a 200 x 20 bar, where a
 * share of the range is easy to read as pixels.
 */
#include "engine/ui/slider.h"

#include <cmath>
#include <vector>

#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A health bar: background, a fill area and the fill inside it.
class SliderTest : public UiFixture {
protected:
    SliderTest() {
        canvas = MakeCanvas();
        RectTransform* bar = MakeRect("bar", *canvas, {0, 0}, {0, 0}, {0, 0}, {200, 20}, {0, 0});
        slider = bar->gameObject().AddComponent<Slider>();
        // With a zero size delta the fill is exactly as large as the span of its anchors.
        fill = MakeRect("fill", *bar, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        slider->SetFillRect(fill);
        slider->onValueChanged.Subscribe([this](float v) { changes.push_back(v); });
    }
    Canvas* canvas;
    Slider* slider;
    RectTransform* fill;
    std::vector<float> changes;
};

TEST_F(SliderTest, ValueIsClampedToTheRangeAndNormalised) {
    slider->SetMaxValue(100);
    struct Case {
        float set, value, normalized;
    };
    const Case cases[] = {{-5, 0, 0}, {25, 25, 0.25f}, {100, 100, 1}, {140, 100, 1}, {NAN, 0, 0}};
    for (const Case& c : cases) {
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.value) << "set " << c.set;
        EXPECT_FLOAT_EQ(slider->normalizedValue(), c.normalized) << "set " << c.set;
    }
    // The last case left the value at 0. Half way through 50 to 100 is then 50 + 0.5 x 50 = 75.
    slider->SetMinValue(50);
    slider->SetNormalizedValue(0.5f);
    EXPECT_FLOAT_EQ(slider->value(), 75);
    slider->SetMaxValue(50);  // an empty range
    EXPECT_FLOAT_EQ(slider->value(), 50);
    // An empty range has no width to divide by, so the share is given as 0.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);
}

TEST_F(SliderTest, WholeNumbersRoundHalfToEven) {
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    // Halves go to the even neighbour, so 2.5 gives 2 where rounding away from zero would give 3.
    // The last case is also held to the maximum of 10.
    const float cases[][2] = {{2.5f, 2}, {3.5f, 4}, {7.2f, 7}, {12.6f, 10}};
    for (const auto& c : cases) {
        slider->SetValue(c[0]);
        EXPECT_FLOAT_EQ(slider->value(), c[1]) << "set " << c[0];
    }
}

TEST_F(SliderTest, ChangesAreAnnouncedOnceAndOnlyWhenTheValueMoves) {
    slider->SetMaxValue(100);
    slider->SetValue(30);
    slider->SetValue(30);
    // Stored but not announced, which is why 60 is missing from the list below.
    slider->SetValueWithoutNotify(60);
    slider->SetValue(200);    // clamped to 100
    slider->SetMaxValue(80);  // takes the value down with it
    EXPECT_EQ(changes, (std::vector<float>{30, 100, 80}));
}

TEST_F(SliderTest, FillFollowsTheValue) {
    slider->SetMaxValue(100);
    slider->SetValue(25);
    Canvas::ForceUpdateCanvases();
    // A quarter of 200 is 50. Right to left it ends at the far edge, and bottom to top it is a
    // quarter of the height, 5.
    ExpectRect(fill->screenRect(), {0, 0, 50, 20});
    slider->SetDirection(Slider::Direction::RightToLeft);
    ExpectRect(fill->screenRect(), {150, 0, 50, 20});
    slider->SetDirection(Slider::Direction::BottomToTop);
    ExpectRect(fill->screenRect(), {0, 0, 200, 5});

    // A filled image on the fill rectangle is filled instead of squeezed.
    auto* image = fill->gameObject().AddComponent<Image>();
    image->SetType(Image::Type::Filled);
    // The image was added after the fill rectangle was set, so this change of value is what has to
    // find it.
    slider->SetValue(40);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.4f);
    ExpectRect(fill->screenRect(), {0, 0, 200, 20});
}

TEST_F(SliderTest, HandleSitsAtTheValue) {
    RectTransform* handle = MakeRect("handle", *slider, {0, 0}, {0, 1}, {0.5f, 0.5f}, {10, 0});
    slider->SetHandleRect(handle);
    slider->SetValue(0.75f);
    // The handle is 10 wide, so 5 more than its left edge is its centre: 0.75 x 200 = 150.
    EXPECT_NEAR(handle->screenRect().x + 5, 150, 1e-3f);
}

}  // namespace
