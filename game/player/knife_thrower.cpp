/*
 * ExecuteAttack gathers the stored levels and the player's state, lets AttackDamage compute the
 * damage, and passes it to Pistol::Shoot through the shared damage record. Haptics and sound
 * follow the launch.
 */
#include "game/player/knife_thrower.h"

#include "engine/core/game_object.h"
#include "game/foundation/game_config.h"
#include "game/persistence/storage_manager.h"
#include "game/player/player.h"
#include "game/player/selected_weapon.h"
#include "game/services/core_loop_sounds.h"
#include "game/services/haptic_manager.h"

float KnifeThrower::AttackDamage(int powerLevel, bool powerMode, float weaponMultiplier,
                                 bool superAxe, float pickAxePowerPercentage,
                                 int superPickAxePowerLvl) {
    // Whole numbers here, so power mode adds nothing below level 5.
    const int power = powerMode ? powerLevel + powerLevel * 20 / 100 : powerLevel;
    // Level 10 in power mode gives 10 + 200 / 100 = 12, and a weapon multiplier of 1.5 makes that
    // 18.
    float damage = static_cast<float>(power) * weaponMultiplier;
    // The sum is a share of the damage, not a bonus on top: 150 plus level 10 turns 18 into 28.8,
    // and a sum of 100 changes nothing.
    if (superAxe)
        damage = damage * (pickAxePowerPercentage + static_cast<float>(superPickAxePowerLvl)) / 100;
    return damage;
}

void KnifeThrower::ExecuteAttack(glm::vec3 i_Target) {
    StorageManager& storage = *StorageManager::Instance();
    // With no player the attack counts as a normal one, without power mode or super throw.
    const Player* player = Player::IsInstanceNull() ? nullptr : Player::Instance();
    const bool powerMode = player && player->PlayerStates() == ePlayerStates::PowerMode;
    const bool superAxe = player && player->_PlayerAttack.IsSuperAxe();
    _CurrentDamage =
        AttackDamage(storage.PowerLevel(), powerMode, SelectedWeaponMultiplier(), superAxe,
                     GameConfig::Instance()->CharacterSettings.PickAxePowerPercentage,
                     storage.SuperPickAxePowerLvl());
    // Shoot reads the damage from this record, so it has to be written first.
    damage.BaseDamageCurve = _CurrentDamage;
    engine::Transform& shootPos = _ShootPos ? _ShootPos->transform() : transform();
    Shoot(damage, i_Target, shootPos.position(), shootPos, _ProjectileBehaviour.get());
    HapticManager::Haptic(engine::HapticKind::Selection);
    if (CoreLoopSounds* sounds = CoreLoopSounds::Current()) sounds->Throw();
}
