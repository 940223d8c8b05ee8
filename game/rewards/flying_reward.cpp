/*
 * Launches one pooled icon toward the HUD counter of a resource. AddCoins only picks the start and
 * the target; the icon itself carries the value and adds it to the player's resources on arrival.
 */
#include "game/rewards/flying_reward.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "game/rewards/flying_ui_coin.h"
#include "game/services/pool_manager.h"

void FlyingReward::AddCoins(ResourceType i_ResourceType, glm::vec3 position, int coinValue,
                            bool i_CanConvertToWorldPos, bool i_CanExplode) {
    engine::GameObject* icon = PoolManager::Instance()->SpawnObject(ePoolItem::FlyingUICoin);
    FlyingUiCoin* coin = icon ? icon->GetComponent<FlyingUiCoin>() : nullptr;
    if (!coin) {
        engine::Log::Error("FlyingReward: the FlyingUICoin pool gave no flying icon");
        return;
    }
    // Types other than Gems, XP and Power go to the coin counter. An unset counter sends the icon
    // to the origin, so the value still arrives.
    engine::ui::RectTransform* holder = _coinHolderInGame.get();
    if (i_ResourceType == ResourceType::Gems) holder = _GemHolderInGame.get();
    if (i_ResourceType == ResourceType::XP) holder = _XPHolderInGame.get();
    if (i_ResourceType == ResourceType::Power) holder = _ThunderHolderInGame.get();
    const glm::vec3 target = holder ? holder->transform().position() : glm::vec3(0.f);
    if (engine::ui::RectTransform* layer = _onScreenRectTransform.get())
        icon->transform().SetParent(&layer->transform(), true);
    // With no main camera the position is used as given.
    if (i_CanConvertToWorldPos)
        if (engine::Camera* camera = engine::Camera::main())
            position = camera->WorldToScreenPoint(position);
    position.z = 0.f;
    coin->Initialize(i_ResourceType, target, position, static_cast<float>(coinValue), i_CanExplode,
                     nullptr);
}
