#pragma once
// The authored menu screens: each built inactive under `parent` (the menu canvas), keyed and
// wired, with the row templates its lists are made from. Given an orientation layout, each
// screen's sheet takes a wide place there: lists in two columns, the others scaled to fit.
#include "engine/core/transform.h"

class PowerUpgradeScreen;
class ItemSelectionScreen;
class WeaponSelectionScreen;
class RewardWeaponChestScreen;
class ChallengeScreen;
class OrientationLayout;

namespace layouts {

PowerUpgradeScreen* BuildUpgradeScreen(engine::Transform* parent,
                                       OrientationLayout* orientation = nullptr);
ItemSelectionScreen* BuildBlockScreen(engine::Transform* parent,
                                      OrientationLayout* orientation = nullptr);
WeaponSelectionScreen* BuildWeaponScreen(engine::Transform* parent,
                                         OrientationLayout* orientation = nullptr);
RewardWeaponChestScreen* BuildChestScreen(engine::Transform* parent,
                                          OrientationLayout* orientation = nullptr);
ChallengeScreen* BuildChallengeScreen(engine::Transform* parent,
                                      OrientationLayout* orientation = nullptr);

}  // namespace layouts
