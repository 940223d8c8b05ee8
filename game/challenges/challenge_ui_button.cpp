/*
 * Keeps the challenge button in step with two static events and handles its clicks. The challenge
 * state event swaps the two state objects, the block type event changes the icon, and both then
 * rewrite the target label. A click opens the offer screen or stops a running challenge, and
 * stopping raises the state event that updates the button.
 */
#include "game/challenges/challenge_ui_button.h"

#include "engine/core/scene.h"
#include "engine/ui/sprite_library.h"
#include "game/blocks/cube_spawner.h"
#include "game/challenges/timer_challenge.h"
#include "game/foundation/data_manager.h"
#include "game/persistence/storage_manager.h"
#include "game/progression/items_data.h"
#include "game/ui/ui_manager.h"

void ChallengeUIButton::OnEnable() {
    if (_button) _button->onClick.Subscribe([this] { onClick(); });
    // These events are static and can outlive the button, and the handlers capture it, so
    // OnDisable must drop them.
    subscriptions_.Add(TimerChallenge::OnChallegedStateChanged,
                       [this](bool on) { OnChallengeStateChanged(on); });
    subscriptions_.Add(CubeSpawner::OnBlockTypeChanged, [this] { OnBlockTypeChanged(); });
    SetText();
}

// Every listener of the button goes, as the button is this one's alone.
void ChallengeUIButton::OnDisable() {
    if (_button) _button->onClick.Clear();
    subscriptions_.Reset();
}

void ChallengeUIButton::SetText() {
    if (_ChallengeText) {
        _ChallengeText->SetText(
            "x" + std::to_string(TimerChallenge::Instance()->GetTargetToDestroyValue()));
    }
}

void ChallengeUIButton::OnChallengeStateChanged(bool condition) {
    if (_OnChallengeActive) _OnChallengeActive->SetActive(condition);
    if (OnChallegeDeactive) OnChallegeDeactive->SetActive(!condition);
    SetText();
}

void ChallengeUIButton::OnBlockTypeChanged() {
    const ItemsData* items = DataManager::GetItemsData();
    const ItemsTypes* block =
        items ? items->GetItemFromIndex(StorageManager::Instance()->TargetBlockLevel()) : nullptr;
    if (_Icon && block && !block->icon.empty()) {
        _Icon->SetSprite(engine::ui::LoadSprite(block->icon));
    }
    // The target depends on the wins for each block level, so a new block can change it even when
    // its icon is missing.
    SetText();
}

void ChallengeUIButton::onClick() {
    TimerChallenge* challenge = TimerChallenge::Instance();
    if (challenge->IsInChallengeMode()) {
        // Stopping here records no win and plays no failure sound.
        challenge->TimerStopped();
    } else {
        UIManager::Instance()->ShowScreen(eScreen::ChallengeScreen, false);
    }
}
