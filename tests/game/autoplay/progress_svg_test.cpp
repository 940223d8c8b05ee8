/*
 * Checks the progress chart as text, by searching the SVG for elements, classes and labels instead
 * of rendering it. SteadyRun supplies samples with values that are easy to work out, Count tells
 * how often a piece of markup occurs, and LabelY reads back where a milestone label was placed.
 * The last two tests take the axis and time helpers on their own, with plain numbers.
 */
#include "game/autoplay/progress_svg.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using autoplay::Milestone;
using autoplay::MilestoneKind;
using autoplay::ProgressSample;

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Gives seconds + 1 samples, both ends included. For 300 s the last one has a balance of 600,
// which is 900 credited less 300 spent, and upgrade level 3 has climbed from 1 to 6.
std::vector<ProgressSample> SteadyRun(int seconds) {
    std::vector<ProgressSample> samples;
    for (int t = 0; t <= seconds; ++t) {
        ProgressSample s;
        s.time = t;
        s.balance[0] = t * 2;
        s.credited[0] = t * 3;
        s.spent[0] = t;
        s.upgradeLevel[3] = 1 + t / 60;
        samples.push_back(s);
    }
    return samples;
}

// The y of the text element that holds `label`.
double LabelY(const std::string& svg, const std::string& label) {
    // The label is joined to the pattern unescaped, so callers must escape parentheses themselves.
    // The class part also accepts "mark end". Without a match the result is -1, which the tests
    // rule out by asking for a y above 0.
    const std::regex pattern("<text x=\"[0-9.]+\" y=\"([0-9.]+)\" class=\"mark[^\"]*\">" + label);
    std::smatch m;
    if (!std::regex_search(svg, m, pattern)) return -1;
    return std::stod(m[1]);
}

TEST(ProgressSvg, OnePictureWithEveryPanelAndSeries) {
    const std::string svg = autoplay::ProgressSvg(SteadyRun(300), {}, {});
    // rfind with position 0 can match only at the start, so this tests the opening of the text.
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
    EXPECT_EQ(Count(svg, "</svg>"), 1);
    for (const char* title : {"Coins (Bill)", "Experience, power and gems", "Levels and counts",
                              "Chest fill and stamina"})
        EXPECT_EQ(Count(svg, title), 1) << title;
    // 3 coin, 3 balance, 9 level and 3 chest series.
    EXPECT_EQ(Count(svg, "<polyline"), 18);
    EXPECT_NE(svg.find("balance 600"), std::string::npos) << "the legend shows the last value";
    EXPECT_NE(svg.find(">5:00<"), std::string::npos) << "minutes on a long run";
}

TEST(ProgressSvg, EachMilestoneGetsALineAndALabelThatOverlapsNoOther) {
    const std::vector<Milestone> milestones{
        {10, MilestoneKind::FirstBlock, ""},
        {12, MilestoneKind::FirstUpgrade, "Stamina"},  // close by: a row of its own
        {200, MilestoneKind::FirstChest, "Common"},    // far off: the first row again
        {299, MilestoneKind::Unlock, "Stone"},         // at the right edge: ends at its line
    };
    const std::string svg = autoplay::ProgressSvg(SteadyRun(300), milestones, {});
    EXPECT_EQ(Count(svg, "class=\"milestone\""), 4);
    const double first = LabelY(svg, "first block destroyed 0:10");
    const double second = LabelY(svg, "first upgrade bought \\(Stamina\\) 0:12");
    const double third = LabelY(svg, "first chest opened \\(Common\\) 3:20");
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    // Different heights keep the labels at 10 s and 12 s apart, while the one at 200 s has room to
    // share the first row.
    EXPECT_NE(first, second);
    EXPECT_EQ(first, third);
    EXPECT_NE(svg.find("class=\"mark end\">Stone unlocked 4:59"), std::string::npos);
}

TEST(ProgressSvg, TextIsEscapedAndNoSamplesAreSaid) {
    // An empty run must still draw its milestones, so both the escaped label and the notice are
    // expected in one picture.
    const std::string svg =
        autoplay::ProgressSvg({}, {{1, MilestoneKind::Unlock, "<Tom & Jerry>"}}, {});
    EXPECT_NE(svg.find("&lt;Tom &amp; Jerry&gt; unlocked"), std::string::npos);
    EXPECT_EQ(svg.find("<Tom"), std::string::npos);
    EXPECT_NE(svg.find("no samples were taken"), std::string::npos);
}

TEST(ProgressSvg, ValueAxesEndOnRoundNumbers) {
    const std::tuple<double, double, double> cases[] = {
        // highest, top, step
        {5, 5, 1}, {7, 8, 2},         {260, 300, 100}, {1, 1, 0.2},
        {0, 1, 1}, {1234, 1250, 250}, {0.3, 0.3, 0.1}, {49, 50, 10},
    };
    for (const auto& [highest, top, step] : cases) {
        // The 5 bounds the number of steps: 260 / 5 = 52 is rounded up to a step of 100, and three
        // of those reach 300. A highest value of 0 still gets an axis up to 1, so its height is
        // never zero.
        const autoplay::ValueAxis axis = autoplay::NiceAxis(highest, 5);
        EXPECT_DOUBLE_EQ(axis.top, top) << highest;
        EXPECT_DOUBLE_EQ(axis.step, step) << highest;
    }
}

TEST(ProgressSvg, TimeTicksAndTexts) {
    // 45 / 10 = 4.5 goes up to the next round step, 5, so no more than ten steps are needed.
    EXPECT_EQ(autoplay::TimeStep(45, 10), 5);
    EXPECT_EQ(autoplay::TimeStep(600, 10), 60);
    EXPECT_EQ(autoplay::TimeStep(1200, 10), 120);
    EXPECT_EQ(autoplay::TimeText(45.4, false), "45 s");
    EXPECT_EQ(autoplay::TimeText(725, true), "12:05");
}

}  // namespace
