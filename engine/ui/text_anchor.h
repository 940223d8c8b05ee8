#pragma once
// Where content sits inside a rectangle; shared by texts and layout groups.
#include <glm/vec2.hpp>

namespace engine::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0, 0.5 or 1 along x (left to right) and along y (top to bottom).
inline glm::vec2 AlignmentFromTopLeft(TextAnchor a) {
    const int i = static_cast<int>(a);
    return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

}  // namespace engine::ui
