/*
 * Checks that each JournalSpend call adds one line with the resource name and three decimals. The
 * file is read back straight after the calls, with nothing to flush or close in between.
 */
#include "game/autoplay/spend_journal.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "tests/support/scratch_dir.h"

namespace {

TEST(SpendJournalTest, EachPurchaseIsALineOnDiskAtOnce) {
    engine::testing::ScratchDir dir;
    const std::string file = (dir.Path() / "spent.txt").string();
    ASSERT_TRUE(autoplay::JournalSpend(file, ResourceType::Bill, 50.f));
    ASSERT_TRUE(autoplay::JournalSpend(file, ResourceType::Gems, 2.5f));
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "Bill 50.000\nGems 2.500\n");
}

TEST(SpendJournalTest, AJournalThatCannotBeWrittenIsNamed) {
    engine::testing::ScratchDir dir;
    engine::LogCapture log;
    // The path is the scratch folder itself, and a folder cannot be opened for writing as a file.
    EXPECT_FALSE(autoplay::JournalSpend(dir.Path().string(), ResourceType::Bill, 1.f));
    EXPECT_EQ(log.CountContaining("cannot write the spend journal " + dir.Path().string()), 1);
}

}  // namespace
