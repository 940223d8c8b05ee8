/*
 * Reads and writes game settings and progress values straight through the preference store, one
 * key per value. Nothing is cached here, so a getter reflects the latest stored value, and its
 * second argument decides what a fresh player starts with. Flags pass through StoredBool, which
 * maps them to integers; the other values go to the store unchanged, so keeping them in range is
 * up to the caller.
 */
#include "game/persistence/storage_manager.h"

#include "engine/prefs/prefs.h"
#include "game/foundation/game_config.h"

using engine::Prefs::GetFloat;
using engine::Prefs::GetInt;
using engine::Prefs::SetFloat;
using engine::Prefs::SetInt;

// The default is turned into 1 or 0 first, so a missing key and a stored flag go through the same
// comparison. With a default of true and no stored value, 1 == 1 gives true; a stored 2 gives
// false.
bool StoredBool::Get(const std::string& key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void StoredBool::Set(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

bool StorageManager::HapticsOn() const {
    return StoredBool::Get(kHapticsOn, true);
}
void StorageManager::SetHapticsOn(bool on) {
    StoredBool::Set(kHapticsOn, on);
}
bool StorageManager::SoundOn() const {
    return StoredBool::Get(kSoundOn, true);
}
void StorageManager::SetSoundOn(bool on) {
    StoredBool::Set(kSoundOn, on);
}
bool StorageManager::MusicOn() const {
    return StoredBool::Get(kMusicOn, true);
}
void StorageManager::SetMusicOn(bool on) {
    StoredBool::Set(kMusicOn, on);
}

// Starts at 0, unlike the player's levels below, which start at 1.
int StorageManager::TargetBlockLevel() const {
    return GetInt(kTargetBlockLevel, 0);
}
void StorageManager::SetTargetBlockLevel(int v) {
    SetInt(kTargetBlockLevel, v);
}

// The config is looked up on every call, even when a level is stored. The fallback is not written
// back here, so until SetPowerLevel runs, a changed PowerDamageDefault shows up in the result.
// Without a config asset the fallback is 1.
int StorageManager::PowerLevel() const {
    GameConfig* config = GameConfig::Instance();
    const int fallback = config ? config->CharacterSettings.PowerDamageDefault : 1;
    return GetInt(kPowerLevel, fallback);
}
void StorageManager::SetPowerLevel(int v) {
    SetInt(kPowerLevel, v);
}

int StorageManager::StaminaLevel() const {
    return GetInt(kStaminaLevel, 1);
}
void StorageManager::SetStaminaLevel(int v) {
    SetInt(kStaminaLevel, v);
}
int StorageManager::StaminaRecovery() const {
    return GetInt(kStaminaRecovery, 1);
}
void StorageManager::SetStaminaRecovery(int v) {
    SetInt(kStaminaRecovery, v);
}
int StorageManager::SuperPickAxePowerLvl() const {
    return GetInt(kSuperPickAxePowerLvl, 1);
}
void StorageManager::SetSuperPickAxePowerLvl(int v) {
    SetInt(kSuperPickAxePowerLvl, v);
}
int StorageManager::SuperPickAxePowerProb() const {
    return GetInt(kSuperPickAxePowerProb, 1);
}
void StorageManager::SetSuperPickAxePowerProb(int v) {
    SetInt(kSuperPickAxePowerProb, v);
}
int StorageManager::PlayerLvl() const {
    return GetInt(kPlayerLvl, 1);
}
void StorageManager::SetPlayerLvl(int v) {
    SetInt(kPlayerLvl, v);
}
float StorageManager::XpSliderValue() const {
    return GetFloat(kXpSliderValue, 0.f);
}
void StorageManager::SetXpSliderValue(float v) {
    SetFloat(kXpSliderValue, v);
}
float StorageManager::ChestOpenPercentage() const {
    return GetFloat(kChestOpenPercentage, 0.f);
}
void StorageManager::SetChestOpenPercentage(float v) {
    SetFloat(kChestOpenPercentage, v);
}
int StorageManager::ChestValue() const {
    return GetInt(kChestValue, 0);
}
void StorageManager::SetChestValue(int v) {
    SetInt(kChestValue, v);
}
int StorageManager::PlayerSuperPowerMode() const {
    return GetInt(kPlayerSuperPowerMode, 1);
}
void StorageManager::SetPlayerSuperPowerMode(int v) {
    SetInt(kPlayerSuperPowerMode, v);
}
