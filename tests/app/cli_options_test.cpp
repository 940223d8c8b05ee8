#include "app/cli_options.h"

#include <gtest/gtest.h>

#include <vector>

using app::Options;
using app::ParseOptions;

namespace {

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
    EXPECT_FALSE(o.seconds);
}

TEST(CliOptionsTest, RejectsWithExitTwoAndOneLine) {
    for (std::vector<const char*> bad : {std::vector<const char*>{"--bogus"},
                                         {"--frames", "many"},
                                         {"--frames", "-3"},
                                         {"--frames"}}) {
        Options o;
        auto r = Parse(bad, o);
        EXPECT_FALSE(r.run) << bad[0];
        EXPECT_EQ(r.exitCode, 2) << bad[0];
        EXPECT_EQ(r.output.find('\n'), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("cleave:"), std::string::npos);
    }
}

TEST(CliOptionsTest, HelpListsFlagsAndExitsZero) {
    Options o;
    auto r = Parse({"--help"}, o);
    EXPECT_FALSE(r.run);
    EXPECT_EQ(r.exitCode, 0);
    for (const char* flag : {"--headless", "--frames", "--data-dir", "--seconds"})
        EXPECT_NE(r.output.find(flag), std::string::npos) << flag;
}

}  // namespace
