/*
 * Opens and closes two families of screens, menu screens keyed by eScreen and game-state screens
 * keyed by GameStates, by walking a flat list of the family and acting on each screen whose key
 * matches. Showing a screen can first hide a whole family, and hiding a family goes back through
 * the single-key hide for each screen in it. Opening a screen here does not record it as current:
 * among these methods, that is left to HideAllScreens and the two activity queries.
 */
#include "game/ui/screen_manager.h"

std::vector<ScreenBase*> ScreenManager::MenuScreens() const {
    std::vector<ScreenBase*> all;
    for (const CanvasScreenGroup& group : canvasScreenGroups) {
        for (const engine::Ref<ScreenBase>& screen : group.Screens) {
            if (screen) all.push_back(screen.get());
        }
    }
    return all;
}

std::vector<ScreenBaseGameState*> ScreenManager::GameStateScreens() const {
    std::vector<ScreenBaseGameState*> all;
    for (const CanvasScreenGroupGameState& group : canvasScreenGroupsGameSate) {
        for (const engine::Ref<ScreenBaseGameState>& screen : group.Screens) {
            if (screen) all.push_back(screen.get());
        }
    }
    return all;
}

void ScreenManager::ShowScreen(eScreen i_Screen, bool closeOtherScreens,
                               const ScreenParameters& parameters) {
    for (ScreenBase* screen : MenuScreens()) {
        engine::Ref<ScreenBase> alive = screen;
        if (!alive || screen->m_Screen != i_Screen) continue;
        if (closeOtherScreens) HideAllScreens();
        // HideAllScreens closes the requested screen too and may have side effects on it, hence
        // the second look at alive. It also resets m_CurrentScreen to None, so a key still
        // recorded as current is skipped only when the others were left open.
        if (alive && i_Screen != m_CurrentScreen) screen->OpenScreen(parameters);
    }
}

void ScreenManager::ShowScreen(GameStates i_Screen, bool closeOtherGameStateScreens,
                               bool closeOtherScreens, const ScreenParameters& parameters) {
    for (ScreenBaseGameState* screen : GameStateScreens()) {
        engine::Ref<ScreenBaseGameState> alive = screen;
        if (!alive || screen->m_Screen != i_Screen) continue;
        if (closeOtherGameStateScreens) HideAllScreensGameState();
        if (closeOtherScreens) HideAllScreens();
        // There is no test against the current state as in the menu overload, so asking for a
        // state already shown opens its screen again.
        if (alive) screen->OpenScreen(parameters);
    }
}

void ScreenManager::HideScreen(eScreen i_Screen, bool closeOtherScreens) {
    // With the flag set the key plays no part: the screen it names closes along with the rest.
    if (closeOtherScreens) {
        HideAllScreens();
        return;
    }
    for (ScreenBase* screen : MenuScreens()) {
        engine::Ref<ScreenBase> alive = screen;
        if (alive && screen->m_Screen == i_Screen) screen->CloseScreen();
    }
}

void ScreenManager::HideScreen(GameStates i_Screen, bool closeOtherScreens) {
    if (closeOtherScreens) {
        HideAllScreensGameState();
        return;
    }
    for (ScreenBaseGameState* screen : GameStateScreens()) {
        engine::Ref<ScreenBaseGameState> alive = screen;
        if (alive && screen->m_Screen == i_Screen) screen->CloseScreen();
    }
}

void ScreenManager::HideAllScreens() {
    for (ScreenBase* screen : MenuScreens()) {
        engine::Ref<ScreenBase> alive = screen;
        // The flag must be false, since true would call HideAllScreens again without end. Closing
        // goes by key, so two screens sharing a key each get CloseScreen twice, four calls in all.
        if (alive) HideScreen(screen->m_Screen, false);
    }
    m_CurrentScreen = eScreen::None;
}

void ScreenManager::HideAllScreensGameState() {
    for (ScreenBaseGameState* screen : GameStateScreens()) {
        engine::Ref<ScreenBaseGameState> alive = screen;
        if (alive) HideScreen(screen->m_Screen, false);
    }
}

bool ScreenManager::AnyScreensActiveInGroup(eScreen) {
    for (ScreenBase* screen : MenuScreens()) {
        // The query also writes: the first active screen in stored order becomes the current one,
        // even if others are active behind it.
        if (screen->gameObject().activeSelf()) {
            m_CurrentScreen = screen->m_Screen;
            return true;
        }
    }
    m_CurrentScreen = eScreen::None;
    return false;
}

bool ScreenManager::AnyScreensActiveInGroup(GameStates) {
    for (ScreenBaseGameState* screen : GameStateScreens()) {
        if (screen->gameObject().activeSelf()) {
            m_CurrentScreenGameState = screen->m_Screen;
            return true;
        }
    }
    // Unlike the menu query, finding nothing leaves the recorded state as it was.
    return false;
}

bool ScreenManager::IsCanvasActive(eScreen i_Screen) const {
    for (const CanvasScreenGroup& group : canvasScreenGroups) {
        for (const engine::Ref<ScreenBase>& screen : group.Screens) {
            if (screen && screen->m_Screen == i_Screen) {
                // The first screen with the key settles the answer, and a group without a canvas
                // counts as inactive.
                return group.Canvas && group.Canvas->activeSelf();
            }
        }
    }
    return false;
}
