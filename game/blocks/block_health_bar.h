#pragma once
// The HUD's display of the current block: number and name, a health bar with a
// white bar trailing it, and the health as a percentage.
#include "engine/core/component.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

class BlockHealthBar : public engine::Component {
public:
    engine::Ref<engine::ui::Slider> _HealthBar;
    engine::Ref<engine::ui::Slider> _WhiteHealthbar;
    engine::Ref<engine::ui::Text> _Name;
    engine::Ref<engine::ui::Text> _PercentageText;

    void InitalizedHealthBar(const std::string& i_NameBlock);
    void UpdateCubeHealthBar();
};
