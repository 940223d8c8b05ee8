/*
 * Fills one weapon row and handles its two actions, selecting the weapon and combining copies into
 * a higher multiplier level. UpdateData draws the definition and its progress, and CheckIsSelected
 * has to follow it: both set the Select button, but only the second takes the current selection
 * into account. Selecting waits for a bounce, then moves the selection and raises OnWeaponChanged,
 * on which every enabled row checks again. Combining takes effect at once and redraws this row
 * alone.
 */
#include "game/ui/selection/weapon_property_panel.h"

#include "engine/core/scene.h"
#include "engine/ui/sprite_library.h"
#include "game/progression/data_functions.h"
#include "game/progression/number_rules.h"
#include "game/services/haptic_manager.h"
#include "game/services/sound_manager.h"
#include "game/tavrin_library/tavrin_tools.h"
#include "game/ui/custom_maths.h"
#include "game/ui/number_format.h"

void WeaponPropertyPanel::OnEnable() {
    if (_SelectButton) selectClick_.Connect(_SelectButton.get(), [this] { ItemSelection(); });
    if (_CombineButton) combineClick_.Connect(_CombineButton.get(), [this] { CombineItem(); });
    subscriptions_.Add(OnWeaponChanged, [this] { CheckIsSelected(); });
}

void WeaponPropertyPanel::OnDisable() {
    selectClick_.Disconnect();
    combineClick_.Disconnect();
    subscriptions_.Reset();
}

// The leading colons are needed because the member WeaponSelectionScreen hides the class of the
// same name inside this class.
void WeaponPropertyPanel::SetData(WeaponData* data, ::WeaponSelectionScreen* manager,
                                  eWeaponType weaponType) {
    _data = data;
    WeaponSelectionScreen = manager;
    type = weaponType;
    UpdateData(type);
    CheckIsSelected();
}

bool WeaponPropertyPanel::CanCombine(const WeaponTypes& weapon) {
    const UpgradeProperty& m = weapon.PowerMulitplier;
    // Having exactly the cost is enough: at a cost of 5, five copies pass and four do not. At the
    // maximum level the answer is no, however many copies there are.
    return !DataFunctions::IsPropertyMaxLevel(m) &&
           m.upgradeCost() <= static_cast<float>(weapon.pickaxeAmount());
}

void WeaponPropertyPanel::UpdateData(eWeaponType i_TargetItem) {
    if (!_data) return;
    const WeaponTypes* e = _data->GetItem(i_TargetItem);
    // A type without a definition leaves the row as it was.
    if (!e) return;
    const UpgradeProperty& m = e->PowerMulitplier;
    const std::int32_t copies = e->pickaxeAmount();
    const bool unlocked = _data->IsItemUnlock(i_TargetItem);
    if (_WeaponName) _WeaponName->SetText(e->name);
    if (_WeaponDescription) {
        // An unlocked weapon shows its multiplier on a second line, rounded to one decimal, such
        // as x1.5; a locked one gives away neither description nor multiplier.
        _WeaponDescription->SetText(unlocked ? _data->GetItemDescription(i_TargetItem) + "\nx" +
                                                   CustomMaths::RoundAsString(m.currentValue(), 1)
                                             : std::string("?"));
    }
    const std::string picture = _data->GetIcon(i_TargetItem);
    if (icon && !picture.empty()) icon->SetSprite(engine::ui::LoadSprite(picture));
    if (CombineText) {
        CombineText->SetText("Combine \n" + std::to_string(copies) + "/" +
                             NumberFormat::General(m.upgradeCost()));
    }
    if (LockPanel) LockPanel->SetActive(!unlocked);
    if (_SelectButton) _SelectButton->SetInteractable(unlocked);
    if (_CombineButton) _CombineButton->SetInteractable(CanCombine(*e));
    if (_TotalWeaponTexts) _TotalWeaponTexts->SetText("x" + std::to_string(copies));
}

void WeaponPropertyPanel::CheckIsSelected() {
    const WeaponTypes* e = _data ? _data->GetItem(type) : nullptr;
    const bool selected = e && e->isSelected();
    if (SelectedText) SelectedText->SetText(selected ? "Selected" : "Select");
    if (_SelectButton) {
        // A locked weapon stays unselectable even though it is not the selected one, and so does a
        // row without data.
        _SelectButton->SetInteractable(!selected && _data && _data->IsItemUnlock(type));
    }
}

void WeaponPropertyPanel::ItemSelection() {
    HapticManager::Haptic(engine::HapticKind::MediumImpact);
    SoundManager::Instance()->PlaySoundFX(eSounds::Upgrade);
    if (!_SelectButton) return;
    // Blocks further presses during the bounce; CheckIsSelected sets the button again when the
    // event is raised.
    _SelectButton->SetInteractable(false);
    engine::Ref<WeaponPropertyPanel> self = this;
    engine::Transform& t = _SelectButton->transform();
    TavrinLibrary::Core::TavrinTools::Bounce(
        &t, t.localScale() * 0.9f, 0.05f, 0.05f, 0.f, nullptr, [self] {
            // The row can be destroyed while the bounce runs, as closing the list does, so nothing
            // of it is used before this test.
            if (!self || !self->_data) return;
            const WeaponTypes* e = self->_data->GetItem(self->type);
            if (!e) return;
            // The others are cleared first so that one weapon ends up selected. The event comes
            // after both steps because its listeners read the selection as soon as they are
            // called.
            self->_data->RemoveSelectionFromOthers(*e);
            e->setIsSelected(true);
            OnWeaponChanged.Raise();
            HapticManager::Haptic(engine::HapticKind::Selection);
        });
}

void WeaponPropertyPanel::CombineItem() {
    const WeaponTypes* e = _data ? _data->GetItem(type) : nullptr;
    // Past the maximum a combine would eat copies for a level the multiplier never reaches.
    if (!e || !CanCombine(*e)) return;
    HapticManager::Haptic(engine::HapticKind::MediumImpact);
    SoundManager::Instance()->PlaySoundFX(eSounds::Upgrade);
    const UpgradeProperty& m = e->PowerMulitplier;
    // Read before the level rises, so the price paid is the one CanCombine has just checked,
    // whatever the next level costs.
    const float c = m.upgradeCost();
    m.SetCurrentLevel(NumberRules::Add32(m.CurrentLevel(), 1));
    // Only the cost is spent and the surplus stays: 7 copies at a cost of 5 leave 2.
    e->setPickaxeAmount(NumberRules::Sub32(e->pickaxeAmount(), NumberRules::ToInt32(c)));
    UpdateData(type);
    CheckIsSelected();  // the refresh alone would offer Select on the weapon already selected
}

void WeaponPropertyPanel::RefreshPanel() {
    if (_data) UpdateData(type);
}
