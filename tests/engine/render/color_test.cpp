/*
 * Checks the conversion between float colours and bytes, including out-of-range input, and that
 * colour arithmetic covers alpha too.
 */
#include "engine/render/color.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(ColorTest, BytesRoundTripThroughFloats) {
    for (int v = 0; v <= 255; ++v) {
        const auto b = static_cast<std::uint8_t>(v);
        const Rgba8 p{b, b, b, b};
        EXPECT_EQ(Color::FromRgba8(p).ToRgba8(), p) << v;
    }
}

TEST(ColorTest, ToBytesClampsAndRounds) {
    struct Case {
        float in;
        std::uint8_t out;
    };
    // Rounding is to nearest: 0.5 × 255 = 127.5 gives 128, and 0.498 × 255 = 126.99 gives 127
    // where truncation would give 126.
    const Case cases[] = {{-0.5f, 0}, {0.f, 0},   {0.5f, 128}, {0.498f, 127},
                          {1.f, 255}, {7.f, 255}, {NAN, 0},    {INFINITY, 255}};
    for (const Case& c : cases) EXPECT_EQ(Color(c.in, 0, 0, 1).ToRgba8().r, c.out) << c.in;
}

TEST(ColorTest, ArithmeticWorksOnAllFourChannels) {
    const Color a{1, 0.5f, 0, 1};
    const Color b{0, 0.5f, 1, 0};
    EXPECT_EQ(Color::LerpUnclamped(a, b, 0.5f), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(b + 0.5f * (a - b), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

}  // namespace
}  // namespace engine
