#include "game/foundation/game_config.h"

#include <gtest/gtest.h>

#include "tests/game/progression/broken_copy.h"

namespace {

TEST(GameConfigTest, TheShippedConfigurationLoads) {
    engine::Paths::SetAssetRoot(CLEAVE_SOURCE_DIR "/assets");
    auto config = GameConfig::Load();
    engine::Paths::ResetAssetRoot();
    ASSERT_TRUE(config) << config.Error().message;
    EXPECT_GE(config->CharacterSettings.PowerDamageDefault, 1);
    EXPECT_GE(config->CharacterSettings.XpTargetCurve.keys().size(), 2u);
}

TEST(GameConfigTest, BrokenCopiesNameTheFileAndTheField) {
    ExpectBreakagesNamed("GameConfig.json",
                         {
                             {"missing field",
                              "/CharacterSettings/FireRate",
                              std::nullopt,
                              {"CharacterSettings.FireRate", "missing"}},
                             {"wrong kind",
                              "/GameSettings/WeaponStats/basePower",
                              "ten",
                              {"GameSettings.WeaponStats.basePower", "\"ten\""}},
                             {"out of range",
                              "/GameSettings/TotalHitToChangeToAngryMode",
                              0,
                              {"GameSettings.TotalHitToChangeToAngryMode", "at least 1"}},
                             {"a vector of two numbers",
                              "/GameSettings/CameraShakeEffect",
                              nlohmann::json::array({0.1, 0.2}),
                              {"GameSettings.CameraShakeEffect", "3 numbers"}},
                             {"two keys at one time",
                              "/CharacterSettings/XpTargetCurve/1/time",
                              0,
                              {"CharacterSettings.XpTargetCurve[1].time", "no other key"}},
                             {"misspelt field at the top",
                              "/CameraSetings",
                              nlohmann::json::object(),
                              {"CameraSetings", "unknown field"}},
                             {"misspelt field deep inside",
                              "/CameraSettings/ShakeSetting/shakeDurration",
                              0.5,
                              {"CameraSettings.ShakeSetting.shakeDurration", "unknown field"}},
                         },
                         [](const std::string& path) { return GameConfig::Load(path); });
}

}  // namespace
