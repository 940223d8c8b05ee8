/*
 * Builds the game's tuning record from JSON, checking ranges as it reads. Load hands the path and
 * ReadGameConfig to the asset loader; LoadAll calls Load with the default path and returns a list
 * of one, or logs the error and returns an empty list. ReadGameConfig takes the three sections in
 * turn, each through its own reader, and has every reader reject unknown fields after its known
 * ones are read.
 */
#include "game/foundation/game_config.h"

#include "engine/io/json_asset.h"
#include "engine/io/json_math.h"
#include "game/foundation/data_asset.h"

namespace {

// Multipliers, speeds and percentages must be above 0 or the game stands still (a stamina
// multiplier of 0 leaves no throw); curve keys sit at times of 0 and after.
const engine::ValueRange<float> kPositive = engine::GreaterThan(0.f);
// For values where 0 is a valid setting, such as a shake of no amplitude.
const engine::ValueRange<float> kNotNegative = engine::AtLeast(0.f);

GameConfig ReadGameConfig(engine::JsonReader& r) {
    GameConfig c;
    engine::JsonReader g = r.Object("GameSettings");
    engine::JsonReader ws = g.Object("WeaponStats");
    // The first range is for key times, the second for key values.
    c.GameSettings.WeaponStats.powerCurve =
        engine::ReadCurve(ws, "powerCurve", kNotNegative, kNotNegative);
    c.GameSettings.WeaponStats.basePower = ws.Required<float>("basePower", kPositive);
    c.GameSettings.CameraShakeEffect = engine::ReadVec3(g, "CameraShakeEffect");
    c.GameSettings.CameraShakeEffectBig = engine::ReadVec3(g, "CameraShakeEffectBig");
    c.GameSettings.TotalHitToChangeToAngryMode =
        g.Required<int>("TotalHitToChangeToAngryMode", engine::AtLeast(1));
    ws.RejectOtherFields();
    g.RejectOtherFields();

    engine::JsonReader ch = r.Object("CharacterSettings");
    ::CharacterSettings& cs = c.CharacterSettings;
    cs.PowerDamageDefault = ch.Required<int>("PowerDamageDefault", engine::AtLeast(1));
    cs.StaminaMultiplier = ch.Required<float>("StaminaMultiplier", kPositive);
    cs.PickAxePowerPercentage = ch.Required<float>("PickAxePowerPercentage", kPositive);
    cs.PickAxeProbBaseValue = ch.Required<float>("PickAxeProbBaseValue", kNotNegative);
    cs.PickAxeProbabilityPercentageIncrease =
        ch.Required<float>("PickAxeProbabilityPercentageIncrease", kNotNegative);
    cs.PlayerSuperPowerMode = ch.Required<float>("PlayerSuperPowerMode", kPositive);
    // Unlike in powerCurve, key values here must be above 0, so an XP target of 0 is refused.
    cs.XpTargetCurve = engine::ReadCurve(ch, "XpTargetCurve", kNotNegative, kPositive);
    // The floor is 0.01, so a positive 0.005 is refused too.
    cs.FireRate = ch.Required<float>("FireRate", engine::AtLeast(0.01f));
    ch.RejectOtherFields();

    engine::JsonReader cam = r.Object("CameraSettings");
    engine::JsonReader shake = cam.Object("ShakeSetting");
    c.CameraSettings.ShakeSetting.shakeDuration =
        shake.Required<float>("shakeDuration", kNotNegative);
    c.CameraSettings.ShakeSetting.shakeAmplitude =
        shake.Required<float>("shakeAmplitude", kNotNegative);
    c.CameraSettings.ShakeSetting.shakeFrequency =
        shake.Required<float>("shakeFrequency", kNotNegative);
    engine::JsonReader zoom = cam.Object("CameraZoomSetting");
    // Must be above 0 in the file, though a record built without the file starts at 0.
    c.CameraSettings.CameraZoomSetting.CameraZoomSpeed =
        zoom.Required<float>("CameraZoomSpeed", kPositive);
    // A misspelt name would otherwise leave its field at the default without a word.
    shake.RejectOtherFields();
    zoom.RejectOtherFields();
    cam.RejectOtherFields();
    r.RejectOtherFields();
    return c;
}

}  // namespace

engine::Result<GameConfig, engine::LoadError> GameConfig::Load(const std::string& path) {
    return engine::LoadJsonAsset(path, ReadGameConfig);
}

std::vector<std::shared_ptr<GameConfig>> engine::ResourceLoader<GameConfig>::LoadAll() {
    return LoadedOrLogged(GameConfig::Load());
}
