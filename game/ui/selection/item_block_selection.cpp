/*
 * Fills one block row from the item data and lets the player make that block the target. SetData
 * stores the data and type and draws the texts, rewards and lock, while the selected state is
 * worked out apart from them, by comparing the block's index with the stored target level. A press
 * plays a short bounce, and its callback sets the target and raises OnTargetChanged, so that every
 * enabled row compares again.
 */
#include "game/ui/selection/item_block_selection.h"

#include "engine/core/scene.h"
#include "engine/ui/sprite_library.h"
#include "game/blocks/cube_spawner.h"
#include "game/persistence/storage_manager.h"
#include "game/services/haptic_manager.h"
#include "game/services/sound_manager.h"
#include "game/tavrin_library/tavrin_tools.h"
#include "game/ui/number_format.h"

void ItemBlockSelection::OnEnable() {
    if (_SelectButton) selectClick_.Connect(_SelectButton.get(), [this] { ItemSelection(); });
    subscriptions_.Add(OnTargetChanged, [this] { CheckIsSelected(); });
    // A disabled row hears no changes, so it catches up here.
    CheckIsSelected();
}

void ItemBlockSelection::OnDisable() {
    selectClick_.Disconnect();
    subscriptions_.Reset();
}

void ItemBlockSelection::SetData(ItemsData* data, ItemSelectionScreen* manager, ItemType itemType) {
    _data = data;
    itemSelectionScreen = manager;
    type = itemType;
    UpdateData(type);
    CheckIsSelected();
}

void ItemBlockSelection::UpdateData(ItemType i_TargetItem) {
    if (!_data) return;
    const ItemsTypes* entry = _data->GetItem(i_TargetItem);
    if (_BlockName) _BlockName->SetText(entry ? entry->name : std::string());
    if (_BlockDescription) _BlockDescription->SetText(_data->GetItemDescription(i_TargetItem));
    const std::string picture = _data->GetIcon(i_TargetItem);
    // A block without an icon name keeps the sprite already shown.
    if (icon && !picture.empty()) icon->SetSprite(engine::ui::LoadSprite(picture));
    const auto& rewards = _data->GetResourceToReceives(i_TargetItem);
    // Rewards are taken by position, not by their type, so the order in the data matters: the
    // first amount goes to XPText, the second to CoinText. With a single reward CoinText keeps its
    // old text.
    if (XPText && !rewards.empty()) {
        XPText->SetText(NumberFormat::General(rewards[0].resourceAmount));
    }
    if (CoinText && rewards.size() > 1) {
        CoinText->SetText(NumberFormat::General(rewards[1].resourceAmount));
    }
    const bool unlocked = _data->IsItemUnlock(i_TargetItem);
    if (LockPanel) LockPanel->SetActive(!unlocked);
    if (_UnlockHint)
        _UnlockHint->SetText(unlocked ? std::string() : UnlockHint(*_data, i_TargetItem));
    if (_SelectButton) _SelectButton->gameObject().SetActive(unlocked);
}

void ItemBlockSelection::CheckIsSelected() {
    const bool selected =
        _data && _data->GetItemIndex(type) == StorageManager::Instance()->TargetBlockLevel();
    if (SelectedText) SelectedText->SetText(selected ? "Selected" : "Select");
    if (_SelectButton) _SelectButton->SetInteractable(!selected);
}

void ItemBlockSelection::ItemSelection() {
    HapticManager::Haptic(engine::HapticKind::MediumImpact);
    SoundManager::Instance()->PlaySoundFX(eSounds::Collectible1);
    if (!_SelectButton) return;
    // Turned off at once so that a second press cannot start another bounce; the check raised by
    // the callback sets the final state.
    _SelectButton->SetInteractable(false);
    engine::Ref<ItemBlockSelection> self = this;
    engine::Transform& t = _SelectButton->transform();
    TavrinLibrary::Core::TavrinTools::Bounce(
        &t, t.localScale() * 0.9f, 0.05f, 0.05f, 0.f, nullptr, [self] {
            // The list screen destroys its rows when it closes or rebuilds, which can happen
            // during the bounce. A callback arriving after that must not touch the row.
            if (!self || !self->_data) return;
            CubeSpawner::Instance()->SetNewTarget(self->_data->GetItemIndex(self->type));
            OnTargetChanged.Raise();
            HapticManager::Haptic(engine::HapticKind::Selection);
            self->_data->SelectItem(self->type);
        });
}

void ItemBlockSelection::RefreshPanel() {
    if (_data) UpdateData(type);
}

std::string ItemBlockSelection::UnlockHint(const ItemsData& data, ItemType type) {
    // A won challenge unlocks the first locked block; blocks are won in their list's order.
    const int index = data.GetItemIndex(type);
    // The block at index 3 names the one at index 2. The first block, or one whose predecessor is
    // not found, gets the general text.
    const ItemsTypes* before = index > 0 ? data.GetItemFromIndex(index - 1) : nullptr;
    if (!before) return "Win a challenge\nto unlock";
    return "Win the challenge on\n" + before->name + " to unlock";
}
