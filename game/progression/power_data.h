#pragma once
// The upgrade screen's data: its title and icon, and the player's upgrade set.
#include <memory>
#include <string>

#include "engine/core/resources.h"
#include "engine/io/result.h"
#include "game/progression/power_upgrade_data.h"

class PowerData {
public:
    static constexpr const char* kAssetPath = "data/PowerData.json";

    std::string menuTitle;
    std::string menuTitleLocationKey;
    std::string menuIcon;
    PowerUpgradeData upgradeData;

    // Reads and checks the shipped asset: one property per type, each with its own identity.
    static engine::Result<PowerData, engine::LoadError> Load(const std::string& path = kAssetPath);

    // Authoring command: makes each property's present value its starting value and stores
    // level 0 for it.
    void ResetAllLevels();
};

// The shipped asset for engine::Resources; a broken file is logged and gives none.
template <>
struct engine::ResourceLoader<PowerData> {
    static std::vector<std::shared_ptr<PowerData>> LoadAll();
};
