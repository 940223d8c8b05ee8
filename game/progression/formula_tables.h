#pragma once
// The read-only tables behind the custom curves of the formula calculator. Entry k (counted from
// 1) belongs to level k; the farm-chip tables are indexed by the level counted from 0.
#include <array>
#include <vector>

struct FormulaTables {
    std::vector<double> valuesCatchingSpeed;    // 447 entries
    std::vector<double> valuesCargo;            // 130 entries
    std::vector<double> valuesCatchingRadius;   // 180 entries
    std::vector<double> valuesHP;               // 100 entries
    std::vector<double> costCatchingTentacles;  // 24 entries
    std::vector<double> costGroupAttack;        // 11 entries
    std::array<double, 11> farmChipTier1Costs{};

    // Built on first use and never changed afterwards.
    static const FormulaTables& Get();
};

// The tier-1 farm-chip value tables, indexed by level from 0.
inline constexpr std::array<double, 11> kFarmChipTier1Income{0,  10,  15,  25,  35, 50,
                                                             70, 100, 150, 200, 250};
inline constexpr std::array<double, 11> kFarmChipTier1Capacity{10,   40,   140,  240,  400, 600,
                                                               1000, 1500, 2000, 2500, 3000};
