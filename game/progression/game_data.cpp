/*
 * Keeps two integer counters in the preference store, where setting the current level may also
 * raise the high score.
 */
#include "game/progression/game_data.h"

#include "engine/prefs/prefs.h"

std::int32_t GameData::CurrentLevel() const {
    return engine::Prefs::GetInt(kCurrentLevelKey, 0);
}

void GameData::SetCurrentLevel(std::int32_t level) const {
    engine::Prefs::SetInt(kCurrentLevelKey, level);
    // With 7 stored, level 5 or 7 leaves the high score alone.
    if (level > HighScoreLevel()) SetHighScoreLevel(level);
}

std::int32_t GameData::HighScoreLevel() const {
    return engine::Prefs::GetInt(kHighScoreLevelKey, 0);
}

void GameData::SetHighScoreLevel(std::int32_t level) const {
    engine::Prefs::SetInt(kHighScoreLevelKey, level);
}
