#include "game/ui/back_key.h"

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"

void BackKeyCloser::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // Later in the scene draws on top; only open screens have their targets active.
    engine::ui::Button* topmost = nullptr;
    for (BackKeyTarget* target : engine::FindObjectsOfType<BackKeyTarget>()) {
        auto* button = target->GetComponent<engine::ui::Button>();
        if (button && button->IsInteractable()) topmost = button;
    }
    if (topmost) topmost->Click();
}
