#pragma once
// The game-wide settings and counters in the preference store. Every read
// goes to the store and every write stores at once; a bool is the integer 1
// or 0 and reads true only when it is 1. The key names are a stored format.
#include "game/foundation/singleton.h"

class StorageManager : public Singleton<StorageManager> {
public:
    static constexpr const char* kHapticsOn = "_HapticsOn";
    static constexpr const char* kSoundOn = "_SoundOn";
    static constexpr const char* kMusicOn = "_MusicOn";
    static constexpr const char* kTargetBlockLevel = "TargetBlockLevel";
    static constexpr const char* kPowerLevel = "PowerLevel";
    static constexpr const char* kStaminaLevel = "StaminaLevel";
    static constexpr const char* kStaminaRecovery = "StaminaRecovery";
    static constexpr const char* kSuperPickAxePowerLvl = "SuperPickAxePowerLvl";
    static constexpr const char* kSuperPickAxePowerProb = "SuperPickAxePowerProb";
    static constexpr const char* kPlayerLvl = "PlayerLvl";
    static constexpr const char* kXpSliderValue = "XpSliderValue";
    static constexpr const char* kChestOpenPercentage = "ChestOpenPercentage";
    static constexpr const char* kChestValue = "ChestValue";
    static constexpr const char* kPlayerSuperPowerMode = "PlayerSuperPowerMode";

    bool HapticsOn() const;
    void SetHapticsOn(bool on);
    bool SoundOn() const;
    void SetSoundOn(bool on);
    // The music's own switch, apart from the effects' (SoundOn); on when nothing is stored.
    bool MusicOn() const;
    void SetMusicOn(bool on);
    int TargetBlockLevel() const;
    void SetTargetBlockLevel(int level);
    // Defaults to the configured PowerDamageDefault.
    int PowerLevel() const;
    void SetPowerLevel(int level);
    int StaminaLevel() const;
    void SetStaminaLevel(int level);
    int StaminaRecovery() const;
    void SetStaminaRecovery(int perSecond);
    int SuperPickAxePowerLvl() const;
    void SetSuperPickAxePowerLvl(int level);
    int SuperPickAxePowerProb() const;
    void SetSuperPickAxePowerProb(int level);
    int PlayerLvl() const;
    void SetPlayerLvl(int level);
    float XpSliderValue() const;
    void SetXpSliderValue(float value);
    float ChestOpenPercentage() const;
    void SetChestOpenPercentage(float fraction);
    int ChestValue() const;
    void SetChestValue(int opened);
    int PlayerSuperPowerMode() const;
    void SetPlayerSuperPowerMode(int value);
};

// The bool-as-integer rule, shared by every record that stores a flag.
namespace StoredBool {
bool Get(const std::string& key, bool defaultValue);
void Set(const std::string& key, bool value);
}  // namespace StoredBool
