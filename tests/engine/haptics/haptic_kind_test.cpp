/*
 * Pins the ten haptic kinds to the numbers 0 to 9 and to their names, so that reordering or
 * renaming one fails, and checks that a number past the end is named "?".
 */
#include "engine/haptics/haptic_kind.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(HapticKindTest, NumbersAndNamesFollowThePlatformList) {
    const char* names[] = {"Selection",   "Success",      "Warning",     "Failure",
                           "LightImpact", "MediumImpact", "HeavyImpact", "RigidImpact",
                           "SoftImpact",  "None"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(std::string(HapticKindName(static_cast<HapticKind>(i))), names[i]) << i;
    EXPECT_EQ(static_cast<int>(HapticKind::RigidImpact), 7);
    EXPECT_EQ(std::string(HapticKindName(static_cast<HapticKind>(10))), "?");
}

}  // namespace
}  // namespace engine
