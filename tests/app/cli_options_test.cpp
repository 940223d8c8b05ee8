/*
 * Checks the command-line parser from outside: each test hands Parse() a list of arguments and
 * inspects the result and the filled Options. Three outcomes are told apart: run is true for a
 * valid line, false with exit code 0 for a request such as the version, and false with exit code 2
 * for a refusal. Refusals must also be a single line of output. Tables of cases cover the limits,
 * with the failing arguments streamed into the assertion messages.
 */
#include "app/cli_options.h"

#include <gtest/gtest.h>

#include <vector>

using app::Options;
using app::ParseOptions;

namespace {

// Puts a program name at index 0, as in a real argv, so the tests list only the arguments after
// it. The vector is taken by value because it is changed here.
app::ParseResult Parse(std::vector<const char*> args, Options& o) {
    args.insert(args.begin(), "cleave");
    return ParseOptions(static_cast<int>(args.size()), args.data(), o);
}

TEST(CliOptionsTest, KnownFlags) {
    Options o;
    auto r = Parse({"--headless", "--frames", "12", "--data-dir", "/tmp/x"}, o);
    EXPECT_TRUE(r.run);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    // An option that was not given stays unset, which differs from being given as zero.
    EXPECT_FALSE(o.seconds);
}

TEST(CliOptionsTest, RejectsWithExitTwoAndOneLine) {
    // Covers an unknown flag, a value that is no number, a negative count and a flag with its
    // value missing.
    for (std::vector<const char*> bad : {std::vector<const char*>{"--bogus"},
                                         {"--frames", "many"},
                                         {"--frames", "-3"},
                                         {"--frames"}}) {
        Options o;
        auto r = Parse(bad, o);
        // Labelled with bad[0] because some of these lines have only one argument.
        EXPECT_FALSE(r.run) << bad[0];
        EXPECT_EQ(r.exitCode, 2) << bad[0];
        // No newline at all is allowed, not even one at the end.
        EXPECT_EQ(r.output.find('\n'), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("cleave:"), std::string::npos);
    }
}

TEST(CliOptionsTest, WindowFlags) {
    Options o;
    auto r = Parse({"--size", "720x1280", "--fullscreen", "--screenshot", "a.png", "--script",
                    "s.txt", "--bench-render", "--demo-block", "64"},
                   o);
    ASSERT_TRUE(r.run) << r.output;
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_TRUE(o.benchRender);
    // 64 is the largest size accepted; 65 is refused in the tests below.
    EXPECT_EQ(o.demoBlock, 64);
    // A fresh object, since the first one already holds the values parsed above.
    Options defaults;
    ASSERT_TRUE(Parse({}, defaults).run);
    EXPECT_EQ(defaults.width, 540) << "portrait by default";
    EXPECT_EQ(defaults.height, 960);
}

TEST(CliOptionsTest, BadWindowFlagsExitTwoWithOneLine) {
    // The text in says need only occur somewhere in the refusal, so the rest of the wording may
    // change without breaking the test.
    struct Case {
        std::vector<const char*> args;
        const char* says;
    };
    // Sizes fail in two ways: a malformed one is told the expected form, while a well-formed one
    // such as 10x960 is told the range of 64 to 16384. The block sizes 0 and 65 lie just outside 1
    // to 64. The last two rows hold flags that are valid alone but clash with --headless.
    const std::vector<Case> cases = {
        {{"--size", "540"}, "WIDTHxHEIGHT"},
        {{"--size", "540x"}, "WIDTHxHEIGHT"},
        {{"--size", "wide x tall"}, "WIDTHxHEIGHT"},
        {{"--size", "10x960"}, "each side must be 64 to 16384"},
        {{"--size", "540x99999"}, "each side must be 64 to 16384"},
        {{"--demo-block", "0"}, "--demo-block"},
        {{"--demo-block", "65"}, "--demo-block"},
        {{"--headless", "--screenshot", "a.png"}, "need the window"},
        {{"--headless", "--bench-render"}, "need the window"},
    };
    for (const Case& c : cases) {
        Options o;
        auto r = Parse(c.args, o);
        // Reads args[1], so every row of this table needs at least two arguments.
        EXPECT_FALSE(r.run) << c.args[1];
        EXPECT_EQ(r.exitCode, 2) << c.args[1];
        EXPECT_EQ(r.output.find('\n'), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    }
}

TEST(CliOptionsTest, AutoplayFlags) {
    Options o;
    auto r = Parse({"--headless", "--autoplay", "--seed", "4294967295", "--report", "out"}, o);
    EXPECT_TRUE(r.run) << r.output;
    EXPECT_TRUE(o.autoplay);
    // 4294967295 is 2^32 - 1, the largest value an unsigned 32-bit seed can hold.
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.report, "out");

    Options plain;
    EXPECT_TRUE(Parse({"--seed", "0"}, plain).run);
    // Seed 0 is a real choice and must not be mistaken for no seed, which is checked on the empty
    // line below.
    EXPECT_EQ(plain.seed, 0u) << "a seed works without the bot too";
    EXPECT_FALSE(plain.autoplay);
    Options none;
    EXPECT_TRUE(Parse({}, none).run);
    EXPECT_FALSE(none.seed) << "unfixed unless asked";
}

TEST(CliOptionsTest, BadAutoplayFlagsExitTwoWithOneLine) {
    struct Case {
        std::vector<const char*> args;
        const char* says;
    };
    // The first two rows need --autoplay and lack it. The seeds lie just below 0, just above 2^32
    // - 1, or are no number. The last two combine --autoplay with a demo flag, and the final row
    // wants both demo flags named in the message.
    const std::vector<Case> cases = {
        {{"--report", "out"}, "add --autoplay"},
        {{"--spend-log", "spent.txt"}, "add --autoplay"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "4294967296"}, "--seed"},
        {{"--seed", "soon"}, "--seed"},
        {{"--autoplay", "--demo-throw"}, "drop --demo-throw"},
        {{"--autoplay", "--demo-block", "8"}, "drop --demo-throw and --demo-block"},
    };
    for (const Case& c : cases) {
        Options o;
        auto r = Parse(c.args, o);
        EXPECT_FALSE(r.run) << c.args[1];
        EXPECT_EQ(r.exitCode, 2) << c.args[1];
        EXPECT_EQ(r.output.find('\n'), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    }
}

// Every number is read whole and strictly; a refusal is one line saying what is wanted.
TEST(CliOptionsTest, NumbersAreReadStrictlyWithPlainMessages) {
    struct Case {
        std::vector<const char*> args;
        const char* message;  // the whole line, or "" when the line parses
    };
    // Each refusal quotes the argument as typed, including the leading space in ' 5' and the empty
    // ''. 1e400 is too large for a double and is refused like inf, while 1e18 passes.
    // 9223372036854775807 is 2^63 - 1, the largest signed 64-bit value, and is accepted for
    // --frames; the twenty nines exceed it. Whole numbers are decimal digits only, so 0x10 and 1e1
    // fail although they could be read as 16 and 10. A width of 99999999999 gets the message about
    // the form, not the one about the range.
    const std::vector<Case> cases = {
        {{"--seconds", "nan"}, "cleave: --seconds must be a number greater than 0, not 'nan'"},
        {{"--seconds", "inf"}, "cleave: --seconds must be a number greater than 0, not 'inf'"},
        {{"--seconds", "-inf"}, "cleave: --seconds must be a number greater than 0, not '-inf'"},
        {{"--seconds", "1e400"}, "cleave: --seconds must be a number greater than 0, not '1e400'"},
        {{"--seconds", "0"}, "cleave: --seconds must be a number greater than 0, not '0'"},
        {{"--seconds", "-5"}, "cleave: --seconds must be a number greater than 0, not '-5'"},
        {{"--seconds", "5s"}, "cleave: --seconds must be a number greater than 0, not '5s'"},
        {{"--seconds", " 5"}, "cleave: --seconds must be a number greater than 0, not ' 5'"},
        {{"--seconds", ""}, "cleave: --seconds must be a number greater than 0, not ''"},
        {{"--seconds", "1e18", "--frames", "3"}, ""},
        {{"--seconds", "0.5"}, ""},
        {{"--frames", "0"}, "cleave: --frames must be a whole number of at least 1, not '0'"},
        {{"--frames", "2.5"}, "cleave: --frames must be a whole number of at least 1, not '2.5'"},
        {{"--frames", "99999999999999999999"},
         "cleave: --frames must be a whole number of at least 1, not '99999999999999999999'"},
        {{"--frames", "9223372036854775807"}, ""},
        {{"--seed", "abc"},
         "cleave: --seed must be a whole number from 0 to 4294967295, not 'abc'"},
        {{"--seed", "4294967296"},
         "cleave: --seed must be a whole number from 0 to 4294967295, not '4294967296'"},
        {{"--seed", "-1"}, "cleave: --seed must be a whole number from 0 to 4294967295, not '-1'"},
        {{"--seed", "0x10"},
         "cleave: --seed must be a whole number from 0 to 4294967295, not '0x10'"},
        {{"--demo-block", "65"},
         "cleave: --demo-block must be a whole number from 1 to 64, not '65'"},
        {{"--demo-block", "1e1"},
         "cleave: --demo-block must be a whole number from 1 to 64, not '1e1'"},
        {{"--size", "540x960x2"},
         "cleave: --size wants WIDTHxHEIGHT, e.g. 540x960, not '540x960x2'"},
        {{"--size", "99999999999x960"},
         "cleave: --size wants WIDTHxHEIGHT, e.g. 540x960, not '99999999999x960'"},
    };
    for (const Case& c : cases) {
        Options o;
        auto r = Parse(c.args, o);
        const std::string where = std::string(c.args[0]) + " " + c.args[1];
        // An empty message marks a line that must parse; the refusal checks after this do not
        // apply to it.
        if (*c.message == '\0') {
            EXPECT_TRUE(r.run) << where << ": " << r.output;
            continue;
        }
        EXPECT_FALSE(r.run) << where;
        EXPECT_EQ(r.exitCode, 2) << where;
        EXPECT_EQ(r.output, c.message) << where;
    }
}

TEST(CliOptionsTest, NumbersThatPassKeepTheirValue) {
    Options o;
    // ASSERT stops the test here on a refusal, so the values below are compared only after a
    // successful parse.
    ASSERT_TRUE(
        Parse({"--seconds", "1e18", "--frames", "3", "--seed", "42", "--demo-block", "8"}, o).run);
    // 10^18 has an exact double representation, so plain equality is enough.
    EXPECT_EQ(o.seconds, 1e18);
    EXPECT_EQ(o.frames, 3);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.demoBlock, 8);
}

TEST(CliOptionsTest, VersionIsOneLineAndExitsZero) {
    Options o;
    auto r = Parse({"--version"}, o);
    // run is false although nothing went wrong: the caller has only to print the output and exit
    // with 0.
    EXPECT_FALSE(r.run);
    EXPECT_EQ(r.exitCode, 0);
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // rest of the version free.
    EXPECT_EQ(r.output.rfind("cleave 0.", 0), 0u) << r.output;
    EXPECT_EQ(r.output.find('\n'), std::string::npos) << r.output;
}

TEST(CliOptionsTest, HelpListsFlagsAndExitsZero) {
    Options o;
    auto r = Parse({"--help"}, o);
    EXPECT_FALSE(r.run);
    EXPECT_EQ(r.exitCode, 0);
    // Looks for each name anywhere in the help, without fixing order or wording. A new flag is
    // covered only once it is added to this list.
    for (const char* flag : {"--headless", "--frames", "--data-dir", "--seconds", "--reset-data",
                             "--size", "--fullscreen", "--screenshot", "--script", "--bench-render",
                             "--demo-block", "--autoplay", "--seed", "--report", "--spend-log",
                             "--stats", "--tap-remover", "--version"})
        EXPECT_NE(r.output.find(flag), std::string::npos) << flag;
}

}  // namespace
