/*
 * Ten named constants stored as 32-bit integers, numbered 0 to 9 without gaps.
 */
#pragma once
#include <cstdint>

enum class eBlocks : int32_t {
    Normal = 0,
    SmallLeft = 1,
    SmallRight = 2,
    BigLeft = 3,
    BigRight = 4,
    Hill = 5,
    ZCurve = 6,
    UpAndDown = 7,
    Separator = 8,
    End = 9,
};
