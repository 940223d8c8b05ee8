#pragma once
// The player's attack and stamina record: taps on the current block.
#include <cstdint>

struct PlayerAttack {
    int32_t _TotalHit = 0;  // taps on the current block
};
