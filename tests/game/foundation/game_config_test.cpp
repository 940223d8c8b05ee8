/*
 * Checks loading of the game configuration from three sides. The shipped file must load with
 * usable values, a configuration built in code must hold its defaults, and damaged copies of the
 * file must be refused with a message that names the fault. The first and last go through
 * GameConfig::Load, which returns either a configuration or an error with a message.
 */
#include "game/foundation/game_config.h"

#include <gtest/gtest.h>

#include "tests/game/progression/broken_copy.h"

namespace {

TEST(GameConfigTest, TheShippedConfigurationLoads) {
    // The asset root is global. It is reset straight after the load and before the first
    // assertion, since a failed ASSERT leaves the test at once and would keep the changed root for
    // later tests.
    engine::Paths::SetAssetRoot(CLEAVE_SOURCE_DIR "/assets");
    auto config = GameConfig::Load();
    engine::Paths::ResetAssetRoot();
    // This has to be an ASSERT, because the lines below read through config, which holds nothing
    // after a failed load.
    ASSERT_TRUE(config) << config.Error().message;
    EXPECT_GE(config->CharacterSettings.PowerDamageDefault, 1);
    EXPECT_GE(config->CharacterSettings.XpTargetCurve.keys().size(), 2u);
}

// A newly created configuration holds the defaults of its records, whatever the shipped asset
// says.
TEST(GameConfigTest, NewRecordsHoldTheirDefaults) {
    // No file is read here, so retuning the shipped asset cannot break this test; only a changed
    // default in the records can.
    const GameConfig fresh;
    struct Case {
        const char* field;
        float value, expected;
    };
    const CharacterSettings& ch = fresh.CharacterSettings;
    const CameraShakeSetting& shake = fresh.CameraSettings.ShakeSetting;
    // Each row carries the field's name, so a failure tells which default moved although one line
    // checks them all.
    for (const Case c : {
             Case{"StaminaMultiplier", ch.StaminaMultiplier, 10.f},
             Case{"PickAxePowerPercentage", ch.PickAxePowerPercentage, 150.f},
             Case{"PickAxeProbabilityPercentageIncrease", ch.PickAxeProbabilityPercentageIncrease,
                  0.1f},
             Case{"PlayerSuperPowerMode", ch.PlayerSuperPowerMode, 2.f},
             Case{"FireRate", ch.FireRate, 1.5f},
             Case{"shakeDuration", shake.shakeDuration, 0.3f},
             Case{"shakeAmplitude", shake.shakeAmplitude, 0.5f},
             Case{"shakeFrequency", shake.shakeFrequency, 2.f},
             Case{"CameraZoomSpeed", fresh.CameraSettings.CameraZoomSetting.CameraZoomSpeed, 0.f},
         }) {
        EXPECT_FLOAT_EQ(c.value, c.expected) << c.field;
    }
}

TEST(GameConfigTest, BrokenCopiesNameTheFileAndTheField) {
    // Each row gives a label, the JSON pointer of the value to damage, its replacement and the
    // words the error must contain. std::nullopt removes the field instead of replacing it. The
    // pointer uses slashes and the message uses dots and brackets, so
    // /CharacterSettings/XpTargetCurve/1/time is reported as
    // CharacterSettings.XpTargetCurve[1].time. The two misspelt rows add a name that no record
    // has, which shows that unknown fields are refused at the top and deep inside rather than
    // skipped.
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
