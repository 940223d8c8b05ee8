/*
 * Keeps the chest's fill image, percentage text, alert and button in step with the open percentage
 * held by StorageManager. A destroyed block raises the stored value, Refresh tweens the image
 * toward it, and ShowReadiness sets the rest from the fill on screen once the tween completes. A
 * click opens the chest screen, advances the chest value and restarts the fill from zero.
 */
#include "game/rewards/reward_chest_ui.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"
#include "game/blocks/cube_spawner.h"
#include "game/persistence/storage_manager.h"
#include "game/progression/number_rules.h"
#include "game/ui/ui_manager.h"

void RewardChestUI::OnEnable() {
    _TargetLevel = StorageManager::Instance()->ChestValue();
    subscriptions_.Add(CubeSpawner::OnBlockDestroyed, [this] { OnBlockDestroyed(); });
    if (_Button) click_.Connect(_Button.get(), [this] { OnClick(); });
    Refresh();
}

void RewardChestUI::OnDisable() {
    click_.Disconnect();
    subscriptions_.Reset();
}

void RewardChestUI::OnBlockDestroyed() {
    StorageManager& s = *StorageManager::Instance();
    s.SetChestOpenPercentage(s.ChestOpenPercentage() +
                             _amountToIncrease.Evaluate(static_cast<float>(_TargetLevel)));
    Refresh();
}

void RewardChestUI::Refresh() {
    // The stored value can pass 1, so it is capped for display: 0.98 plus 0.05 shows as 1.
    const float fill = std::min(StorageManager::Instance()->ChestOpenPercentage(), 1.f);
    if (!_FillAmount) {
        ShowReadiness();
        return;
    }
    // The tween may outlive this component; the Ref lets the callback notice and do nothing.
    engine::Ref<RewardChestUI> self = this;
    engine::ui::DoFillAmount(*_FillAmount, fill, 0.1f).OnComplete([self] {
        if (self) self->ShowReadiness();
    });
}

void RewardChestUI::ShowReadiness() {
    const float fill = _FillAmount
                           ? _FillAmount->fillAmount()
                           : std::min(StorageManager::Instance()->ChestOpenPercentage(), 1.f);
    const bool ready = fill >= 1.f;
    if (_alertButton) _alertButton->SetActive(ready);
    if (_Button) _Button->SetInteractable(ready);
    if (_PercentageText) {
        _PercentageText->gameObject().SetActive(!ready);
        _PercentageText->SetText(std::to_string(NumberRules::ToInt32(fill * 100.f)) + "%");
    }
}

void RewardChestUI::OnClick() {
    UIManager::Instance()->ShowScreen(eScreen::RewardWeaponChestScreen, false);
    StorageManager& s = *StorageManager::Instance();
    _TargetLevel = s.ChestValue();
    s.SetChestValue(_TargetLevel + 1);
    if (_FillAmount) {
        // A fill tween still running would write over the reset to zero, so it is killed first.
        engine::KillTweens(_FillAmount.get(), false);
        _FillAmount->SetFillAmount(0.f);
    }
    s.SetChestOpenPercentage(0.f);
    Refresh();
}
