/*
 * Shows and hides a HUD element by switching its object together with its canvas group's alpha and
 * interactivity.
 */
#include "game/ui/hud_base.h"

#include "engine/core/scene.h"

void HudBase::Initialize() {
    _canvasGroup = gameObject().GetComponent<engine::ui::CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = gameObject().AddComponent<engine::ui::CanvasGroup>();
    isInitialize = true;
}

void HudBase::OpenScreen() {
    gameObject().SetActive(true);
    if (!isInitialize) Initialize();
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(1.f);
        _canvasGroup->SetInteractable(true);
    }
}

void HudBase::CloseScreen() {
    gameObject().SetActive(false);
    // Still null if Initialize has never run; closing then only deactivates the object.
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0.f);
        _canvasGroup->SetInteractable(false);
    }
}
