/*
 * Declares a HUD component that toggles two objects by challenge state and shows the current
 * block's icon and target.
 */
#pragma once
// The HUD button of the challenge: starts the offer, or abandons a running challenge.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class ChallengeUIButton : public engine::Component {
public:
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::GameObject> _OnChallengeActive;
    engine::Ref<engine::GameObject> OnChallegeDeactive;
    engine::Ref<engine::ui::Image> _Icon;
    engine::Ref<engine::ui::Text> _ChallengeText;

    void onClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChallengeStateChanged(bool condition);
    void OnBlockTypeChanged();
    void SetText();
    // Holds the two static event subscriptions; the button's click listener is cleared apart from
    // them.
    engine::Subscriptions subscriptions_;
};
