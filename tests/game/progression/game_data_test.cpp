/*
 * Checks that both level counters start at zero, that the high score keeps its peak when the
 * current level falls, and that both values reach the preferences.
 */
#include "game/progression/game_data.h"

#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"

namespace {

TEST(GameData, CountersStartAtZeroAndTheHighScoreOnlyRises) {
    engine::ScopedPreferenceStore store;
    GameData data;
    EXPECT_EQ(data.CurrentLevel(), 0);
    EXPECT_EQ(data.HighScoreLevel(), 0);
    data.SetCurrentLevel(5);
    data.SetCurrentLevel(3);
    EXPECT_EQ(data.CurrentLevel(), 3);
    EXPECT_EQ(data.HighScoreLevel(), 5);
    // The fallback of -1 makes a key that was never written fail.
    EXPECT_EQ(engine::Prefs::GetInt("CurrentLevel", -1), 3);
    EXPECT_EQ(engine::Prefs::GetInt("HighScoreLevel", -1), 5);
}

}  // namespace
