#pragma once
// One row of the block screen: the block's picture, rewards, lock and Select button.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progression/items_data.h"
#include "game/ui/click_listener.h"

class ItemSelectionScreen;

class ItemBlockSelection : public engine::Component {
public:
    // Every row checks again whether it shows the target block.
    static inline engine::Event<> OnTargetChanged;

    ItemType type = ItemType::Dirt;
    ItemSelectionScreen* itemSelectionScreen = nullptr;  // stored only
    engine::Ref<engine::ui::Button> _SelectButton;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> XPText;
    engine::Ref<engine::ui::Text> CoinText;
    engine::Ref<engine::GameObject> LockPanel;
    engine::Ref<engine::ui::Text> SelectedText;
    engine::Ref<engine::ui::Text> _BlockName;
    engine::Ref<engine::ui::Text> _BlockDescription;
    // On a locked row: which challenge wins the block.
    engine::Ref<engine::ui::Text> _UnlockHint;
    ItemsData* _data = nullptr;

    // "Win the challenge on <the block before it> to unlock", on two lines.
    static std::string UnlockHint(const ItemsData& data, ItemType type);

    void SetData(ItemsData* data, ItemSelectionScreen* manager, ItemType itemType);
    void UpdateData(ItemType i_TargetItem);
    void CheckIsSelected();
    void ItemSelection();
    void RefreshPanel();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscriptions subscriptions_;
    ClickListener selectClick_;
};
