#pragma once
// The player level and the XP bar that levels the player up. The bar starts at the stored XP
// and advances by the target block's XP reward on every XP change, at most one level per change.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/progression/resource_type.h"

class PlayerProfile : public engine::Component {
public:
    ResourceType resourceType = ResourceType::XP;
    engine::Ref<engine::ui::Text> resourceText;
    engine::Ref<engine::ui::Slider> _Slider;

    void UpdateUI(ResourceType type);
    void updateSliderMax();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::EventToken token_;
};
