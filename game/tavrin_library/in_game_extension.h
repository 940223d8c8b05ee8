#pragma once
// Small helpers the game code uses on its own containers.
#include <utility>
#include <vector>

#include "engine/math/random.h"

struct InGameExtension {
    // Fisher-Yates in place, drawing from the game's shared random stream.
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        for (int n = static_cast<int>(list.size()); n > 1; --n) {
            const int k = engine::Random::Range(0, n);
            std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n - 1)]);
        }
    }
};
