#pragma once
// The one way to pay the player: so many flying icons of a value, from a point.
#include <glm/vec3.hpp>

#include "game/foundation/singleton.h"
#include "game/progression/resource_type.h"

class Reward {
public:
    static void SendReward(ResourceType i_ResourceType, int i_CoinAmount, int i_Amount,
                           glm::vec3 i_Pos, bool i_Explode, bool i_CanConvertToWorldPos);
    // Replays the whole Bill balance as at most ten icons.
    static void GiveGlobalReward();
};

class RewardManager : public Singleton<RewardManager> {
public:
    void GiveReward(ResourceType i_TargetResources, int i_Total);
};
