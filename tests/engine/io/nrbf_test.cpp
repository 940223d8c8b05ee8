/*
 * Checks that a text wrapped as the root string of an NRBF stream comes back unchanged, and that a
 * stream damaged in one place is refused.
 */
#include "engine/io/nrbf.h"

#include <gtest/gtest.h>

namespace {

using engine::nrbf::DecodeRootString;
using engine::nrbf::EncodeRootString;

TEST(NrbfTest, RoundTripsShortAndLongTexts) {
    // A length byte carries seven bits, so 127 is the last one-byte length, 128 the first with
    // two, and 20000, above 16383, needs three.
    for (size_t n : {0u, 1u, 127u, 128u, 300u, 20000u}) {
        std::string text(n, 'x');
        auto back = DecodeRootString(EncodeRootString(text));
        ASSERT_TRUE(back) << n;
        EXPECT_EQ(*back, text);
    }
    // 128 needs two length bytes: 0x80 0x01.
    auto bytes = EncodeRootString(std::string(128, 'a'));
    EXPECT_EQ(bytes[22], 0x80);
    EXPECT_EQ(bytes[23], 0x01);
}

TEST(NrbfTest, RejectsDamagedStreams) {
    auto good = EncodeRootString("{}");
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"truncated header", {good.begin(), good.begin() + 9}});
    auto wrongRecord = good;
    // The header takes bytes 0 to 16, the record type is byte 17 and the object id bytes 18 to 21,
    // which puts the length at 22.
    wrongRecord[17] = 0x05;
    cases.push_back({"a class record as root", wrongRecord});
    auto badVersion = good;
    badVersion[9] = 2;
    cases.push_back({"version 2", badVersion});
    auto longLength = good;
    // Claims 127 bytes of text where there are two.
    longLength[22] = 0x7F;
    cases.push_back({"length past the end", longLength});
    auto noEnd = good;
    noEnd.pop_back();
    cases.push_back({"no end record", noEnd});
    auto trailing = good;
    trailing.push_back(0);
    cases.push_back({"trailing bytes", trailing});
    for (const auto& c : cases) EXPECT_FALSE(DecodeRootString(c.bytes)) << c.what;
}

}  // namespace
