#pragma once
// Two game-level counters kept in the preference store.
#include <cstdint>

class GameData {
public:
    static constexpr const char* kCurrentLevelKey = "CurrentLevel";
    static constexpr const char* kHighScoreLevelKey = "HighScoreLevel";

    std::int32_t CurrentLevel() const;
    // Also raises the high score when the level passes it.
    void SetCurrentLevel(std::int32_t level) const;
    std::int32_t HighScoreLevel() const;
    void SetHighScoreLevel(std::int32_t level) const;
};
