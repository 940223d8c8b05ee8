#pragma once
// The game's tuning numbers, read through GameConfig::Instance() at the
// moment they are needed. Defaults are those of newly created records.
#include <glm/vec3.hpp>
#include <string>

#include "engine/io/result.h"
#include "engine/math/animation_curve.h"
#include "game/foundation/singleton.h"

struct WeaponStats {
    engine::AnimationCurve powerCurve;
    float basePower = 10;
};

struct GameSettings {
    ::WeaponStats WeaponStats;
    glm::vec3 CameraShakeEffect{0.02f, 0.02f, 0.f};
    glm::vec3 CameraShakeEffectBig{0.02f, 0.02f, 0.f};
    int TotalHitToChangeToAngryMode = 3;
};

struct CharacterSettings {
    int PowerDamageDefault = 1;
    float StaminaMultiplier = 10;
    float PickAxePowerPercentage = 150;
    float PickAxeProbBaseValue = 1;
    float PickAxeProbabilityPercentageIncrease = 0.1f;
    float PlayerSuperPowerMode = 2;
    engine::AnimationCurve XpTargetCurve;
    float FireRate = 1.5f;
};

struct CameraShakeSetting {
    float shakeDuration = 0.3f;
    float shakeAmplitude = 0.5f;
    float shakeFrequency = 2;
};

struct CameraZoomSetting {
    float CameraZoomSpeed = 0;
};

struct CameraSettings {
    CameraShakeSetting ShakeSetting;
    ::CameraZoomSetting CameraZoomSetting;
};

class GameConfig : public SingletonDataAsset<GameConfig> {
public:
    static constexpr const char* kAssetPath = "data/GameConfig.json";

    ::GameSettings GameSettings;
    ::CharacterSettings CharacterSettings;
    ::CameraSettings CameraSettings;

    // Reads the shipped asset; the error names the file, the field and what was expected.
    static engine::Result<GameConfig, engine::LoadError> Load(const std::string& path = kAssetPath);
};

template <>
struct engine::ResourceLoader<GameConfig> {
    static std::vector<std::shared_ptr<GameConfig>> LoadAll();
};
