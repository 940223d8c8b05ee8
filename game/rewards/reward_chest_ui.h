#pragma once
// The chest button on the HUD: fills a little with every destroyed block and, when full,
// opens the chest screen.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/math/animation_curve.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/click_listener.h"

class RewardChestUI : public engine::Component {
public:
    engine::Ref<engine::ui::Image> _FillAmount;
    engine::Ref<engine::ui::Text> _PercentageText;
    engine::Ref<engine::ui::Button> _Button;
    engine::AnimationCurve _amountToIncrease;  // chests opened -> fill per block
    engine::Ref<engine::GameObject> _alertButton;
    int _TargetLevel = 0;

    void OnBlockDestroyed();
    void OnClick();
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowReadiness();
    engine::Subscriptions subscriptions_;
    ClickListener click_;
};
