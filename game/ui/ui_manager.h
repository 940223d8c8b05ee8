#pragma once
// The facade through which the game opens and hides screens and HUD elements, and the piece
// that shows the screen of each game state.
#include "engine/core/event.h"
#include "game/foundation/singleton.h"
#include "game/ui/e_hud.h"
#include "game/ui/screen_base.h"

class UIManager : public Singleton<UIManager> {
public:
    void ShowScreen(eScreen screen, bool closeOtherScreens,
                    const ScreenParameters& parameters = {});
    void HideScreen(eScreen screen, bool closeOtherScreens);
    void HideAllScreen();
    void ShowHUD(eHud element);
    void HideHUD(eHud element);
    void OnGameStateChange(GameStates state);

    void OnAwakeEvent() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::EventToken stateToken_;
};
