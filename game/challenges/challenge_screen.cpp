/*
 * Shows the current block and the number to destroy, then starts the challenge or just closes.
 * Enabling wires the buttons and writes the target, opening fills in the block's icon and name,
 * and both buttons end in CloseMenu.
 */
#include "game/challenges/challenge_screen.h"

#include "engine/ui/sprite_library.h"
#include "game/challenges/timer_challenge.h"
#include "game/foundation/data_manager.h"
#include "game/persistence/storage_manager.h"
#include "game/progression/items_data.h"
#include "game/ui/ui_manager.h"

void ChallengeScreen::OnEnable() {
    if (_closeButton) closeClick_.Connect(_closeButton.get(), [this] { CloseMenu(); });
    if (_startButton) startClick_.Connect(_startButton.get(), [this] { StartBattle(); });
    if (_ChallengeText) {
        // Asking for the target also stores it in TimerChallenge, worked out from the wins on the
        // current block level.
        _ChallengeText->SetText(
            "x" + std::to_string(TimerChallenge::Instance()->GetTargetToDestroyValue()));
    }
}

void ChallengeScreen::OnDisable() {
    closeClick_.Disconnect();
    startClick_.Disconnect();
    subscriptions_.Reset();
}

void ChallengeScreen::OpenScreen(const ScreenParameters& parameters) {
    ScreenBase::OpenScreen(parameters);
    if (!_data) _data = DataManager::GetItemsData();
    const ItemsTypes* block =
        _data ? _data->GetItemFromIndex(StorageManager::Instance()->TargetBlockLevel()) : nullptr;
    // With no data or no block at this level, the icon and name are left as they were.
    if (!block) return;
    if (_Icon && !block->icon.empty()) _Icon->SetSprite(engine::ui::LoadSprite(block->icon));
    if (_Name) _Name->SetText(block->name);
}

void ChallengeScreen::CloseMenu() {
    UIManager::Instance()->HideScreen(eScreen::ChallengeScreen, false);
}

void ChallengeScreen::StartBattle() {
    TimerChallenge::Instance()->TimerChallengeClicked();
    CloseMenu();
}
