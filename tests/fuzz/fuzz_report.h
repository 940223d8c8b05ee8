#pragma once
// How a libFuzzer program turns a finding into a crash that libFuzzer saves.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

inline int AbortOn(const std::string& problem) {
    if (problem.empty()) return 0;
    std::fprintf(stderr, "fuzz: %s\n", problem.c_str());
    std::abort();
}

}  // namespace fuzz
