#pragma once
// The keys of the HUD elements.
#include <array>
#include <cstdint>

#include "engine/io/json_reader.h"

enum class eHud : std::int32_t {
    Settings = 0,
    Resources = 1,
};

inline constexpr std::array<engine::EnumName<eHud>, 2> kHudNames{{
    {eHud::Settings, "Settings"},
    {eHud::Resources, "Resources"},
}};
