/*
 * Selects a curve in two steps: FormulaType picks the general formula, and for its Custom entry
 * FormulaTypeCustom picks one fixed curve. Both are 32-bit integers underneath, and a constexpr
 * table for each pairs the enumerators with their text names. The tables are written by hand, so
 * an enumerator and its row have to be added together.
 */
#pragma once
// Which formula gives an upgradeable property its value or its cost.
#include <array>
#include <cstdint>

#include "game/progression/enum_names.h"

// The numbers are spelled out, so moving a line changes no value. A cast from any std::int32_t is
// defined even where no enumerator has that number, so a switch still needs an answer for the
// rest.
enum class FormulaType : std::int32_t {
    ValueAdditioner = 0,
    ValueMultiplier = 1,
    Polynomial = 2,
    Exponential = 3,
    Custom = 4,
    BlackMarket = 5,
    Logarithmic = 6,
    Sigmoid = 7,
    StepFunction = 8,
    PowerLaw = 9,
    SetOfValues = 10,
};

// The hard-coded curves behind FormulaType::Custom.
enum class FormulaTypeCustom : std::int32_t {
    MoveSpeed = 0,
    CathingSpeed = 1,
    Cargo = 2,
    CatchingRadius = 3,
    HP = 4,
    CacthingTentacle = 5,
    GroupAttack = 6,
    Energy = 7,
    Durability = 8,
    CriticalChance = 9,
    ResourceGathering = 10,
    Farm_Chip_1_Income = 11,
    Farm_Chip_1_Capacity = 12,
};

// The size is fixed by hand: a twelfth row does not compile until the 11 is raised.
inline constexpr std::array<engine::EnumName<FormulaType>, 11> kFormulaTypeNames{{
    {FormulaType::ValueAdditioner, "ValueAdditioner"},
    {FormulaType::ValueMultiplier, "ValueMultiplier"},
    {FormulaType::Polynomial, "Polynomial"},
    {FormulaType::Exponential, "Exponential"},
    {FormulaType::Custom, "Custom"},
    {FormulaType::BlackMarket, "BlackMarket"},
    {FormulaType::Logarithmic, "Logarithmic"},
    {FormulaType::Sigmoid, "Sigmoid"},
    {FormulaType::StepFunction, "StepFunction"},
    {FormulaType::PowerLaw, "PowerLaw"},
    {FormulaType::SetOfValues, "SetOfValues"},
}};

// Rows repeat the enumerators' exact spelling, so text compared with them needs CathingSpeed and
// CacthingTentacle letter for letter.
inline constexpr std::array<engine::EnumName<FormulaTypeCustom>, 13> kFormulaTypeCustomNames{{
    {FormulaTypeCustom::MoveSpeed, "MoveSpeed"},
    {FormulaTypeCustom::CathingSpeed, "CathingSpeed"},
    {FormulaTypeCustom::Cargo, "Cargo"},
    {FormulaTypeCustom::CatchingRadius, "CatchingRadius"},
    {FormulaTypeCustom::HP, "HP"},
    {FormulaTypeCustom::CacthingTentacle, "CacthingTentacle"},
    {FormulaTypeCustom::GroupAttack, "GroupAttack"},
    {FormulaTypeCustom::Energy, "Energy"},
    {FormulaTypeCustom::Durability, "Durability"},
    {FormulaTypeCustom::CriticalChance, "CriticalChance"},
    {FormulaTypeCustom::ResourceGathering, "ResourceGathering"},
    {FormulaTypeCustom::Farm_Chip_1_Income, "Farm_Chip_1_Income"},
    {FormulaTypeCustom::Farm_Chip_1_Capacity, "Farm_Chip_1_Capacity"},
}};
