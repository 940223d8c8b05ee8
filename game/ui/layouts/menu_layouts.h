#pragma once
// The authored menu screens: each built inactive under `parent` (the menu canvas), keyed and
// wired, with the row templates its lists are made from.
#include "engine/core/transform.h"

class PowerUpgradeScreen;
class ItemSelectionScreen;
class WeaponSelectionScreen;
class RewardWeaponChestScreen;
class ChallengeScreen;

namespace layouts {

PowerUpgradeScreen* BuildUpgradeScreen(engine::Transform* parent);
ItemSelectionScreen* BuildBlockScreen(engine::Transform* parent);
WeaponSelectionScreen* BuildWeaponScreen(engine::Transform* parent);
RewardWeaponChestScreen* BuildChestScreen(engine::Transform* parent);
ChallengeScreen* BuildChallengeScreen(engine::Transform* parent);

}  // namespace layouts
