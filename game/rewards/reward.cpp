/*
 * Pays rewards by launching flying icons through the HUD's coin controller, one AddCoins call per
 * icon.
 */
#include "game/rewards/reward.h"

#include "game/rewards/resources_manager.h"
#include "game/ui/hud_manager.h"

void Reward::SendReward(ResourceType i_ResourceType, int i_CoinAmount, int i_Amount,
                        glm::vec3 i_Pos, bool i_Explode, bool i_CanConvertToWorldPos) {
    FlyingReward& coins = HudManager::Instance()->CoinController();
    for (int i = 0; i < i_Amount; ++i)
        coins.AddCoins(i_ResourceType, i_Pos, i_CoinAmount, i_CanConvertToWorldPos, i_Explode);
}

void Reward::GiveGlobalReward() {
    const int count = static_cast<int>(ResourcesManager::AvailableAmount(ResourceType::Bill));
    if (count >= 10) {
        // Each of the ten icons gets the quotient and the first r get one more, so the sum stays
        // exact: 47 gives q 4 and r 7, hence seven icons of 5 and three of 4.
        const int q = count / 10, r = count % 10;
        for (int i = 0; i < 10; ++i)
            SendReward(ResourceType::Bill, i < r ? q + 1 : q, 1, glm::vec3(0.f), true, true);
    } else if (count > 0) {
        SendReward(ResourceType::Bill, 1, count, glm::vec3(0.f), true, true);
    }
    ResourcesManager::SetAmount(ResourceType::Bill, 0);
}

void RewardManager::GiveReward(ResourceType i_TargetResources, int i_Total) {
    Reward::SendReward(i_TargetResources, 1, i_Total, glm::vec3(0.f), true, true);
}
