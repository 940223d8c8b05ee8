#include "game/player/player.h"

#include <string>

#include "engine/prefs/prefs.h"
#include "game/persistence/storage_manager.h"
#include "game/player/selected_weapon.h"
#include "game/rewards/flying_ui_coin.h"
#include "game/rewards/resources_manager.h"
#include "game/rewards/reward.h"
#include "game/ui/hud_manager.h"

void Player::OnEnable() {
    _PlayerAttack.StateEnter();
    InitializePower();
}

void Player::PlayPowerMode() {
    _PlayerStates = ePlayerStates::PowerMode;
    Trigger(ePlayerAnimation::Powermode);
    OnPowerModeActivated.Raise();
    StorageManager& s = *StorageManager::Instance();
    s.SetPlayerSuperPowerMode(s.PlayerSuperPowerMode() + 1);
}

void Player::StopPowerMode() {
    if (_PlayerStates != ePlayerStates::Tired) {
        _PlayerStates = ePlayerStates::Idle;
        Trigger(ePlayerAnimation::Idle);
    }
    OnPowerModeDeActivated.Raise();
}

void Player::PlayerTired() {
    if (_PlayerStates == ePlayerStates::PowerMode) return;
    _PlayerStates = ePlayerStates::Tired;
    Trigger(ePlayerAnimation::Tired);
}

void Player::PlayerRecovered() {
    if (_PlayerStates == ePlayerStates::PowerMode) return;
    _PlayerStates = ePlayerStates::Idle;
    Trigger(ePlayerAnimation::Idle);
}

void Player::PlayerAngry() {
    if (_PlayerStates == ePlayerStates::PowerMode) return;
    Face(ePlayerAnimation::Angry);
}

void Player::PlayerHappy() {
    if (_PlayerStates != ePlayerStates::Tired) Face(ePlayerAnimation::Happy);
    _PlayerAttack._TotalHit = 0;
}

void Player::PlayerIdle() {
    if (_PlayerStates == ePlayerStates::PowerMode) return;
    Face(ePlayerAnimation::Idle);
}

void Player::InitializePower() {
    globalPower = static_cast<int>(ResourcesManager::AvailableAmount(ResourceType::Power));
}

void Player::AddGlobalPower() {
    const float m = SelectedWeaponMultiplier();
    StorageManager& s = *StorageManager::Instance();
    globalPower = static_cast<int>(m * static_cast<float>(s.PowerLevel()) * 1.5f +
                                   m * static_cast<float>(s.StaminaLevel()) * 0.8f +
                                   m * static_cast<float>(s.StaminaRecovery()) * 0.2f);
}

// Settles the stored Power to the global power. A gain flies in as one icon and is announced;
// a loss (a lower weapon grade selected since) is taken at once, so the two never drift apart.
// Power icons still in the air (only settlements send them) count as arrived, so a second
// close before they land sends only what is still missing.
void Player::UpgradeGlobalPower() {
    const float coming = FlyingUiCoin::ValueInFlight(ResourceType::Power);
    const int d = static_cast<int>(static_cast<float>(globalPower) -
                                   ResourcesManager::AvailableAmount(ResourceType::Power) - coming);
    if (d == 0) return;
    if (d < 0) {
        ResourcesManager::RemoveResources(ResourceType::Power, -d);
        return;
    }
    HudManager::Notify("Power Added " + std::to_string(d));
    Reward::SendReward(ResourceType::Power, d, 1, glm::vec3(0.f), false, true);
}
