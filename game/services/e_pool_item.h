/*
 * Numbers the kinds of pooled object and pairs each number with its spelling in the authored pool
 * data.
 */
#pragma once
#include <array>
#include <cstdint>

#include "engine/io/json_reader.h"

enum class ePoolItem : int32_t {
    Item = 0,
    Axe = 1,
    AxeExplode_FX = 2,
    FlyingUICoin = 3,
    DamageTextEffect = 4,
    CubeCreator = 5,
};

/* Keep the rows in enum order without gaps: PoolDefinitionsAsset::ApplyTo indexes this array by
   the enum's value. */
inline constexpr std::array<engine::EnumName<ePoolItem>, 6> kPoolItemNames{{
    {ePoolItem::Item, "Item"},
    {ePoolItem::Axe, "Axe"},
    {ePoolItem::AxeExplode_FX, "AxeExplode_FX"},
    {ePoolItem::FlyingUICoin, "FlyingUICoin"},
    {ePoolItem::DamageTextEffect, "DamageTextEffect"},
    {ePoolItem::CubeCreator, "CubeCreator"},
}};
