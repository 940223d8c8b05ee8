/*
 * Runs the opening and closing of screens, with the derived classes supplying only which manager
 * key to set and which family to ask about. Opening pauses the game, records the screen, activates
 * it and its canvas, then starts the tweens. Closing blocks input first and deactivates the object
 * at once or after the fade. The canvas and the pause are released only when the family has no
 * active screen left.
 */
#include "game/ui/screen_base.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "game/foundation/game_manager.h"
#include "game/services/haptic_manager.h"
#include "game/services/sound_manager.h"
#include "game/ui/screen_manager.h"

namespace {

// Looks at the direct parent only; null tells callers there is no canvas to switch.
engine::GameObject* CanvasParent(const engine::Transform& t) {
    engine::Transform* parent = t.parent();
    if (!parent || !parent->gameObject().GetComponent<engine::ui::Canvas>()) return nullptr;
    return &parent->gameObject();
}

}  // namespace

engine::ui::CanvasGroup* ScreenBaseCommon::m_MainCanvasGroup() const {
    auto* group = gameObject().GetComponent<engine::ui::CanvasGroup>();
    if (!group) engine::Log::Error("No CanvasGroup, please add one!");
    return group;
}

void ScreenBaseCommon::OpenScreen(const ScreenParameters&) {
    // A second pause would remember "paused" as the state to resume to, and the game would
    // never resume; while one is in effect the screen joins it.
    if (m_pauseGame && !GameManager::isGamePause) GameManager::Instance()->PauseTheGame();
    StoreCurrentScreen();
    isInitialized = true;
    gameObject().SetActive(true);
    if (engine::GameObject* canvas = CanvasParent(transform())) canvas->SetActive(true);
    engine::ui::CanvasGroup* group = m_MainCanvasGroup();
    // Without a group the screen is already active, but gets no tweens, sound or haptic.
    if (!group) return;
    // A fade-out still running would deactivate the screen just opened again.
    engine::KillTweens(group, false);
    group->SetInteractable(true);
    const bool animate = HasFlag(m_OpenEffects, ScreenEffectOptions::Animation);
    if (m_Fading && animate) {
        // The fade starts from zero whatever alpha an interrupted fade-out left behind.
        group->SetAlpha(0.f);
        engine::ui::DoFade(*group, 1.f, m_FadeDuration);
    }
    if (m_Bouncing && animate) {
        // The punch is relative to the current scale: 0.1 on a scale of 2 gives 0.2.
        engine::DoPunchScale(transform(), transform().localScale() * m_Bounce, m_BounceDuration, 1,
                             1.f);
    }
    PlayEffects(true);
}

void ScreenBaseCommon::CloseScreen() {
    if (!gameObject().activeSelf()) return;
    engine::ui::CanvasGroup* group = m_MainCanvasGroup();
    if (!group) return;
    // Input stops before the fade, so buttons cannot be pressed on a disappearing screen.
    group->SetInteractable(false);
    if (m_Fading && HasFlag(m_CloseEffects, ScreenEffectOptions::Animation)) {
        // The screen may be destroyed before the fade ends, so the callback holds a Ref and tests
        // it. With the default duration of 0.4 it runs after 0.2.
        engine::Ref<ScreenBaseCommon> self = this;
        engine::ui::DoFade(*group, 0.f, m_FadeDuration * 0.5f).OnComplete([self] {
            if (self) self->DeactivateSceneObject();
        });
    } else {
        DeactivateSceneObject();
    }
    PlayEffects(false);
}

void ScreenBaseCommon::PlayEffects(bool isOpening) {
    const ScreenEffectOptions effects = isOpening ? m_OpenEffects : m_CloseEffects;
    if (HasFlag(effects, ScreenEffectOptions::Haptic)) {
        HapticManager::Haptic(engine::HapticKind::Selection);
    }
    if (HasFlag(effects, ScreenEffectOptions::Sound)) {
        eSounds sound = eSounds::MenuOpen;
        if (isOpening && m_hasDifferentOpenSound) sound = m_OpenSound;
        if (!isOpening && m_hasDifferentCloseSound) sound = m_CloseSound;
        SoundManager::Instance()->PlaySoundFX(sound);
    }
}

void ScreenBaseCommon::DeactivateCanvas() {
    if (engine::GameObject* canvas = CanvasParent(transform())) canvas->SetActive(false);
}

void ScreenBaseCommon::DeactivateSceneObject() {
    // Must come before the family check, or this screen would count as still active and the canvas
    // and pause would never be released.
    gameObject().SetActive(false);
    if (AnyScreensActiveInFamily()) return;
    DeactivateCanvas();
    // The flag of the last screen to close decides: screens closed earlier returned above without
    // resuming.
    if (m_pauseGame) GameManager::Instance()->ResumeTheGame();
}

void ScreenBase::StoreCurrentScreen() {
    ScreenManager::Instance()->m_CurrentScreen = m_Screen;
}

bool ScreenBase::AnyScreensActiveInFamily() {
    return ScreenManager::Instance()->AnyScreensActiveInGroup(m_Screen);
}

void ScreenBaseGameState::StoreCurrentScreen() {
    ScreenManager::Instance()->m_CurrentScreenGameState = m_Screen;
}

bool ScreenBaseGameState::AnyScreensActiveInFamily() {
    return ScreenManager::Instance()->AnyScreensActiveInGroup(m_Screen);
}
