/*
 * Checks unit conversion and figure printing with two tables of cases. Convert must handle times
 * in both spellings of microseconds and refuse pairs of unlike units, while FormatFigure must pick
 * a readable time unit and about three digits.
 */
#include "tools/bench_table/units.h"

#include <gtest/gtest.h>

#include <optional>

#include "tools/bench_table/figure_format.h"

namespace bench_table {
namespace {

TEST(UnitsTest, ConvertsTimesAndOnlyMatchesOtherUnitsToThemselves) {
    struct Case {
        double value;
        const char* from;
        const char* to;
        std::optional<double> expected;
    };
    // An empty expectation means that no conversion exists: "ns/cell" is a unit of its own and
    // must not pass for "ns".
    const Case cases[] = {
        {1520000, "ns", "ms", 1.52},
        {0.2, "ms", "us", 200},
        {0.2, "ms", "µs", 200},
        {3, "s", "ns", 3e9},
        {7, "µs", "us", 7},
        {481, "bytes", "bytes", 481},
        {5, "bytes", "ns", std::nullopt},
        {1, "ns/cell", "ns", std::nullopt},
        {1, "×", "x", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " " << c.from << " in " << c.to);
        const std::optional<double> got = Convert(c.value, c.from, c.to);
        // Both sides must agree on having a value before either is dereferenced.
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_DOUBLE_EQ(*got, *c.expected);
        }
    }
}

TEST(UnitsTest, PrintsFiguresInAReadableUnit) {
    struct Case {
        double value;
        const char* unit;
        const char* text;
    };
    // 0.45 must keep its trailing zero as "0.450", while whole numbers such as 481 get no
    // decimals.
    const Case cases[] = {
        {1520000, "ns", "1.52 ms"},
        {87.14, "us", "87.1 µs"},
        {0.0871, "ms", "87.1 µs"},
        {25000, "ms", "25 s"},
        {450, "ns", "450 ns"},
        {0.523, "ns/cell", "0.523 ns/cell"},
        {0.45, "ns/cell", "0.450 ns/cell"},
        {481, "bytes", "481 bytes"},
        {0, "", "0"},
        {9.3, "×", "9.30×"},
        {12.04, "frames/s", "12.0 frames/s"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatFigure(c.value, c.unit), c.text) << c.value;
}

}  // namespace
}  // namespace bench_table
