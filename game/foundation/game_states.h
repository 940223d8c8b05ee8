/*
 * Fixes the number of each game state and declares the lookup of its name.
 */
#pragma once
#include <cstdint>
#include <string_view>

enum class GameStates : int32_t {
    Idle = 0,
    Playing = 1,
    Paused = 2,
    GameOver = 3,
    GameComplete = 4,
    Reward = 5,
};

std::string_view GameStatesName(GameStates state);
