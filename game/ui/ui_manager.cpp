/*
 * Passes screen calls on to ScreenManager and HUD calls to HudManager, and keeps no screen state
 * of its own. While enabled it also listens to GameManager's state changes and asks for the screen
 * of each new state.
 */
#include "game/ui/ui_manager.h"

#include "game/foundation/game_manager.h"
#include "game/ui/hud_manager.h"
#include "game/ui/screen_manager.h"

void UIManager::ShowScreen(eScreen screen, bool closeOtherScreens,
                           const ScreenParameters& parameters) {
    ScreenManager::Instance()->ShowScreen(screen, closeOtherScreens, parameters);
}

void UIManager::HideScreen(eScreen screen, bool closeOtherScreens) {
    ScreenManager::Instance()->HideScreen(screen, closeOtherScreens);
}

void UIManager::HideAllScreen() {
    ScreenManager::Instance()->HideAllScreens();
}

void UIManager::ShowHUD(eHud element) {
    HudManager::Instance()->ShowHUD(element);
}

void UIManager::HideHUD(eHud element) {
    HudManager::Instance()->HideHUD(element);
}

void UIManager::OnGameStateChange(GameStates state) {
    ScreenManager::Instance()->ShowScreen(state, true, false);
}

// The subscription reports only later changes, so the state already reached is shown from here.
void UIManager::OnAwakeEvent() {
    OnGameStateChange(GameManager::Instance()->GameState());
}

void UIManager::OnEnable() {
    stateToken_ = GameManager::OnGameStateChange.Subscribe(
        [this](GameStates state) { OnGameStateChange(state); });
}

void UIManager::OnDisable() {
    // The event is static and its handler captures `this`, so it must not stay subscribed.
    GameManager::OnGameStateChange.Unsubscribe(stateToken_);
}
