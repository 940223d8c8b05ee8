/*
 * Checks that the reported resident memory follows memory actually in use.
 */
#include "engine/platform/process_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

TEST(ProcessMemoryTest, ResidentMemoryGrowsWhenPagesAreTouched) {
    const auto before = engine::ResidentBytes();
    ASSERT_TRUE(before);
    EXPECT_GT(*before, 0);
    constexpr size_t kTouched = 64 << 20;
    auto block = std::make_unique<char[]>(kTouched);
    // Writing to the pages makes them resident.
    std::memset(block.get(), 1, kTouched);
    const auto after = engine::ResidentBytes();
    ASSERT_TRUE(after);
    // Half the block is enough, which leaves room for other memory being released meanwhile.
    EXPECT_GE(*after - *before, static_cast<std::int64_t>(kTouched / 2));
    EXPECT_EQ(block[kTouched - 1], 1);
}

}  // namespace
