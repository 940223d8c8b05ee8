#include "game/progression/formula_tables.h"

#include <cmath>

namespace {

// Appends `count` entries that climb from the table's last entry to exactly `target`, each step
// larger than the one before by the same amount, starting from `firstStep`. Entries are rounded
// to multiples of `quantum`. Returns the last step, so segments can be chained smoothly.
double AppendGrowingSteps(std::vector<double>& table, double target, int count, double firstStep,
                          double quantum) {
    const double start = table.back();
    const double n = count;
    const double growth = (target - start - n * firstStep) / (n * (n + 1) / 2);
    for (int k = 1; k < count; ++k) {
        const double exact = start + k * firstStep + growth * k * (k + 1) / 2;
        table.push_back(std::round(exact / quantum) * quantum);
    }
    table.push_back(target);
    return firstStep + growth * n;
}

std::vector<double> BuildCatchingSpeed() {
    std::vector<double> table;
    for (int value = 5; value <= 135; value += 2) table.push_back(value);  // entries 1 .. 66
    table.push_back(140.625);                                              // entry 67
    double step = 140.625 - 135;
    step = AppendGrowingSteps(table, 678.125, 33, step, 0.125);     // to entry 100
    step = AppendGrowingSteps(table, 8568.75, 100, step, 0.125);    // to entry 200
    step = AppendGrowingSteps(table, 65990.625, 100, step, 0.125);  // to entry 300
    step = AppendGrowingSteps(table, 464718.75, 100, step, 0.125);  // to entry 400
    AppendGrowingSteps(table, 1011296.875, 47, step, 0.125);        // to entry 447
    return table;
}

std::vector<double> BuildCargo() {
    std::vector<double> table{4, 6, 9, 12, 15, 18, 22, 26, 31, 35};
    double step = AppendGrowingSteps(table, 390, 40, 4, 1);  // to entry 50
    step = AppendGrowingSteps(table, 1930, 50, step, 1);     // to entry 100
    AppendGrowingSteps(table, 4350, 30, step, 1);            // to entry 130
    return table;
}

std::vector<double> BuildCatchingRadius() {
    // Counted in tenths so that every entry is the double nearest its decimal value.
    std::vector<double> table;
    int tenths = 155;
    for (int entry = 1; entry <= 8; ++entry, tenths += 5) table.push_back(tenths / 10.0);
    tenths -= 5;  // entry 8 is 19
    for (int entry = 9; entry <= 50; ++entry) {
        tenths += (entry % 2 == 1) ? 2 : 3;
        table.push_back(tenths / 10.0);
    }
    for (int entry = 51; entry <= 180; ++entry) {
        tenths += 1;
        table.push_back(tenths / 10.0);
    }
    return table;
}

std::vector<double> BuildHP() {
    std::vector<double> table{22, 25, 28, 31, 34, 38, 41, 45, 49, 53};
    const double step = AppendGrowingSteps(table, 526, 40, 4, 1);  // to entry 50
    AppendGrowingSteps(table, 4230, 50, step, 1);                  // to entry 100
    return table;
}

FormulaTables Build() {
    FormulaTables t;
    t.valuesCatchingSpeed = BuildCatchingSpeed();
    t.valuesCargo = BuildCargo();
    t.valuesCatchingRadius = BuildCatchingRadius();
    t.valuesHP = BuildHP();
    t.costCatchingTentacles = {
        200,         1000,         2500,         8000,         22000,         68000,
        140000,      200000,       600000,       1800000,      5400000,       16200000,
        48600000,    146000000,    437000000,    1310000000,   3940000000,    11800000000,
        35400000000, 106000000000, 319000000000, 957000000000, 2870000000000, 8610000000000};
    t.costGroupAttack = {6000,       75000,      700000,      6000000,      55000000,     480000000,
                         4200000000, 4200000000, 50400000000, 605000000000, 7260000000000};
    t.farmChipTier1Costs = {20, 30, 50, 80, 120, 170, 250, 400, 550, 700, 1000};
    return t;
}

}  // namespace

const FormulaTables& FormulaTables::Get() {
    static const FormulaTables tables = Build();
    return tables;
}
