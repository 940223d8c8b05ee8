/*
 * Numbers the collider shapes, None included, in a fixed 32-bit type.
 */
#pragma once
#include <cstdint>

enum class ColliderType : int32_t { None = 0, Box = 1, Sphere = 2, Capsule = 3 };
