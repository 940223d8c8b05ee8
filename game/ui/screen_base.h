#pragma once
// The two bases of every full-screen panel. Both open and close themselves with an optional
// fade, scale bounce, sound and haptic, and pause the game while open. A screen is open while
// its scene object is active; its parent, when it carries a canvas, is active while any screen
// of its family is.
#include <any>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/canvas_group.h"
#include "game/foundation/game_states.h"
#include "game/services/e_sounds.h"
#include "game/ui/e_screen.h"
#include "game/ui/screen_effect_options.h"

using ScreenParameters = std::vector<std::any>;

// What the menu and the game-state bases share; only the family they report to differs.
class ScreenBaseCommon : public engine::Component {
public:
    ScreenEffectOptions m_OpenEffects = ScreenEffectOptions::All;
    ScreenEffectOptions m_CloseEffects = ScreenEffectOptions::All;
    bool m_pauseGame = true;
    bool m_Fading = false;
    float m_FadeDuration = 0.4f;  // the fade-out takes half
    bool m_Bouncing = false;
    float m_Bounce = 0.1f;
    float m_BounceDuration = 0.15f;
    bool m_hasDifferentOpenSound = false;
    eSounds m_OpenSound = eSounds::MenuOpen;
    bool m_hasDifferentCloseSound = false;
    eSounds m_CloseSound = eSounds::MenuOpen;
    bool isInitialized = false;
    std::vector<std::string> editableEnums;  // authoring aid only

    // The group on the screen's own object; null after an error line when it has none.
    engine::ui::CanvasGroup* m_MainCanvasGroup() const;

    virtual void OpenScreen(const ScreenParameters& parameters);
    virtual void CloseScreen();

    void PlayEffects(bool isOpening);
    void DeactivateCanvas();
    void DeactivateSceneObject();

protected:
    virtual void StoreCurrentScreen() = 0;
    // Whether any screen of this family is still active (also updates the manager's current key).
    virtual bool AnyScreensActiveInFamily() = 0;
};

class ScreenBase : public ScreenBaseCommon {
public:
    eScreen m_Screen = eScreen::None;

protected:
    void StoreCurrentScreen() override;
    bool AnyScreensActiveInFamily() override;
};

class ScreenBaseGameState : public ScreenBaseCommon {
public:
    GameStates m_Screen = GameStates::Idle;

protected:
    void StoreCurrentScreen() override;
    bool AnyScreensActiveInFamily() override;
};
