#pragma once
// The HUD side of paying: launches flying icons toward the counter of their resource.
#include <glm/vec3.hpp>

#include "engine/ui/rect_transform.h"
#include "game/progression/resource_type.h"

struct FlyingReward {
    engine::Ref<engine::ui::RectTransform> _onScreenRectTransform;
    engine::Ref<engine::ui::RectTransform> _coinHolderInGame;
    engine::Ref<engine::ui::RectTransform> _GemHolderInGame;
    engine::Ref<engine::ui::RectTransform> _ThunderHolderInGame;
    engine::Ref<engine::ui::RectTransform> _XPHolderInGame;

    engine::ui::RectTransform* OnScreenTransform() const { return _onScreenRectTransform.get(); }
    void AddCoins(ResourceType i_ResourceType, glm::vec3 position, int coinValue,
                  bool i_CanConvertToWorldPos, bool i_CanExplode);
};
