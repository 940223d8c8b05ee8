#pragma once
// Owns the menu screens and the game-state screens, grouped under their canvases, and opens
// and closes them by key. Groups and screens are walked in stored order everywhere, which
// decides which screen is "the first".
#include <vector>

#include "engine/core/object.h"
#include "game/foundation/singleton.h"
#include "game/ui/screen_base.h"

class ScreenManager : public Singleton<ScreenManager> {
public:
    struct CanvasScreenGroup {
        engine::Ref<engine::GameObject> Canvas;
        std::vector<engine::Ref<ScreenBase>> Screens;
    };
    struct CanvasScreenGroupGameState {
        engine::Ref<engine::GameObject> Canvas;
        std::vector<engine::Ref<ScreenBaseGameState>> Screens;
    };

    std::vector<CanvasScreenGroup> canvasScreenGroups;
    std::vector<CanvasScreenGroupGameState> canvasScreenGroupsGameSate;
    eScreen m_CurrentScreen = eScreen::None;
    GameStates m_CurrentScreenGameState = GameStates::Idle;

    void ShowScreen(eScreen i_Screen, bool closeOtherScreens,
                    const ScreenParameters& parameters = {});
    void ShowScreen(GameStates i_Screen, bool closeOtherGameStateScreens, bool closeOtherScreens,
                    const ScreenParameters& parameters = {});
    void HideScreen(eScreen i_Screen, bool closeOtherScreens);
    // No caller asks the game-state family to close others; when asked, it closes them all.
    void HideScreen(GameStates i_Screen, bool closeOtherScreens);
    void HideAllScreens();
    void HideAllScreensGameState();
    // The key is not looked at: every group of the family is searched.
    bool AnyScreensActiveInGroup(eScreen i_Screen);
    bool AnyScreensActiveInGroup(GameStates i_Screen);
    bool IsCanvasActive(eScreen i_Screen) const;

private:
    // Snapshots, so a screen that opens or closes others while it is walked cannot upset the walk.
    std::vector<ScreenBase*> MenuScreens() const;
    std::vector<ScreenBaseGameState*> GameStateScreens() const;
};
