/*
 * Declares the offer's widget references, the data its block details come from and its click
 * connections.
 */
#pragma once
// The screen that offers the challenge of the current block level.
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/click_listener.h"
#include "game/ui/screen_base.h"

class ItemsData;

class ChallengeScreen : public ScreenBase {
public:
    engine::Ref<engine::ui::Button> _closeButton;
    engine::Ref<engine::ui::Button> _startButton;
    engine::Ref<engine::ui::Text> _Title;
    engine::Ref<engine::ui::Image> _Icon;
    engine::Ref<engine::ui::Text> _Name;
    engine::Ref<engine::ui::Text> _ChallengeText;
    // Not owned. Taken from DataManager at the first opening if unset, then kept for later
    // openings.
    ItemsData* _data = nullptr;

    void OpenScreen(const ScreenParameters& parameters) override;
    void CloseMenu();
    void StartBattle();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscriptions subscriptions_;
    // Connected in OnEnable and released in OnDisable, as the click handlers capture this screen.
    ClickListener closeClick_;
    ClickListener startClick_;
};
