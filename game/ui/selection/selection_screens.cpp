/*
 * Builds the block and weapon lists and runs the chest reward screen. Opening a list clears its
 * old rows, then creates a row for each definition whose name parses to a known type and hands it
 * the data, the screen and that type; closing destroys the rows again. The deriving screens differ
 * only in their template arguments and in where DataFromManager gets the data. Close buttons ask
 * UIManager to hide the screen by key instead of calling CloseScreen themselves.
 */
#include "game/ui/selection/selection_screens.h"

#include "engine/core/scene.h"
#include "game/foundation/data_manager.h"
#include "game/progression/enum_names.h"
#include "game/rewards/chest.h"
#include "game/ui/ui_manager.h"

template <class Screen, class Data, class Row, class Type, const auto& kNames>
void SelectionListScreen<Screen, Data, Row, Type, kNames>::Start() {
    if (!_data) _data = DataFromManager();
}

template <class Screen, class Data, class Row, class Type, const auto& kNames>
void SelectionListScreen<Screen, Data, Row, Type, kNames>::OnEnable() {
    // The token lets OnDisable remove exactly this handler. Left in place, it would be joined by a
    // second one on the next enabling, and one press would call CloseMenu twice.
    if (_closeButton) closeToken_ = _closeButton->onClick.Subscribe([this] { CloseMenu(); });
}

template <class Screen, class Data, class Row, class Type, const auto& kNames>
void SelectionListScreen<Screen, Data, Row, Type, kNames>::OnDisable() {
    if (_closeButton) _closeButton->onClick.Unsubscribe(closeToken_);
}

template <class Screen, class Data, class Row, class Type, const auto& kNames>
void SelectionListScreen<Screen, Data, Row, Type, kNames>::OpenScreen(
    const ScreenParameters& parameters) {
    ScreenBase::OpenScreen(parameters);
    UpdateData();
}

template <class Screen, class Data, class Row, class Type, const auto& kNames>
void SelectionListScreen<Screen, Data, Row, Type, kNames>::CloseScreen() {
    ScreenBase::CloseScreen();
    ClearProperties();
}

template <class Screen, class Data, class Row, class Type, const auto& kNames>
void SelectionListScreen<Screen, Data, Row, Type, kNames>::UpdateData() {
    // Looked up here as well as in Start, so an opening that comes before Start still finds its
    // data. With none to be had, title, rows and event are all skipped.
    if (!_data) _data = DataFromManager();
    if (!_data) return;
    if (_Title) _Title->SetText(_data->menuTitle);
    ClearProperties();
    for (const auto& entry : _data->Items) {
        const std::optional<Type> type = ParseIn(kNames, entry.name);
        // The definition's name is the link to its enum value: a name that is not in kNames gets
        // no row, and the rest of the list is still built.
        if (!type || !propertyPanelTemplate) continue;
        engine::GameObject* go = engine::Instantiate(
            *propertyPanelTemplate, propertyContainer ? &propertyContainer->transform() : nullptr);
        Row* row = go ? go->GetComponentInChildren<Row>(true) : nullptr;
        if (!row) continue;
        // The cast holds because each deriving class passes itself as Screen; a class passing
        // another one would hand its rows a wrong pointer.
        row->SetData(_data, static_cast<Screen*>(this), *type);
        activeProperties.push_back(row);
    }
    // Raised once the list is complete, so listeners find the new rows in activeProperties.
    OnManagerDataRefreshed.Raise();
}

template <class Screen, class Data, class Row, class Type, const auto& kNames>
void SelectionListScreen<Screen, Data, Row, Type, kNames>::ClearProperties() {
    for (const engine::Ref<Row>& row : activeProperties) {
        // A row may already have been destroyed elsewhere, hence the test; clearing the list
        // afterwards drops the dead references.
        if (row) engine::Destroy(&row->gameObject());
    }
    activeProperties.clear();
}

template <class Screen, class Data, class Row, class Type, const auto& kNames>
void SelectionListScreen<Screen, Data, Row, Type, kNames>::CloseMenu() {
    UIManager::Instance()->HideScreen(m_Screen, false);
}

ItemsData* ItemSelectionScreen::DataFromManager() const {
    return DataManager::GetItemsData();
}
WeaponData* WeaponSelectionScreen::DataFromManager() const {
    return DataManager::GetWeaponData();
}

// The member bodies are defined in this source, not in the header, so each list screen needs its
// instantiation here. A new one without it would fail to link.
template class SelectionListScreen<ItemSelectionScreen, ItemsData, ItemBlockSelection, ItemType,
                                   kItemTypeNames>;
template class SelectionListScreen<WeaponSelectionScreen, WeaponData, WeaponPropertyPanel,
                                   eWeaponType, kWeaponTypeNames>;

void RewardWeaponChestScreen::OnEnable() {
    if (_closeButton) closeToken_ = _closeButton->onClick.Subscribe([this] { CloseMenu(); });
}

void RewardWeaponChestScreen::OnDisable() {
    if (_closeButton) _closeButton->onClick.Unsubscribe(closeToken_);
}

void RewardWeaponChestScreen::OpenScreen(const ScreenParameters& parameters) {
    ScreenBase::OpenScreen(parameters);
    UpdateData();
    // Comes after the base opening and the title, so the screen is set up when the chest starts.
    if (_Chest) _Chest->GiveChestReward();
}

void RewardWeaponChestScreen::CloseScreen() {
    if (_Chest) _Chest->GrantDueReward();
    ScreenBase::CloseScreen();
}

void RewardWeaponChestScreen::UpdateData() {
    if (_Title) _Title->SetText("New Weapon Unlocked");
    OnManagerDataRefreshed.Raise();
}

void RewardWeaponChestScreen::CloseMenu() {
    // The key is written out because this screen stands for one key, whereas the list template
    // serves several and passes m_Screen.
    UIManager::Instance()->HideScreen(eScreen::RewardWeaponChestScreen, false);
}
