#include "game/ui/selection/player_profile.h"

#include "engine/core/scene.h"
#include "engine/ui/ui_tweens.h"
#include "game/foundation/data_manager.h"
#include "game/foundation/game_config.h"
#include "game/persistence/storage_manager.h"
#include "game/progression/items_data.h"
#include "game/rewards/resources_manager.h"
#include "game/services/core_loop_sounds.h"
#include "game/tavrin_library/tavrin_tools.h"

void PlayerProfile::OnEnable() {
    token_ = ResourcesManager::OnCurrencyChange.Subscribe([this](ResourceType t) { UpdateUI(t); });
}

void PlayerProfile::OnDisable() {
    ResourcesManager::OnCurrencyChange.Unsubscribe(token_);
}

void PlayerProfile::Start() {
    updateSliderMax();
    UpdateUI(ResourceType::XP);
}

void PlayerProfile::updateSliderMax() {
    if (!_Slider) return;
    const StorageManager& s = *StorageManager::Instance();
    _Slider->SetMaxValue(GameConfig::Instance()->CharacterSettings.XpTargetCurve.Evaluate(
        static_cast<float>(s.PlayerLvl() - 1)));
    _Slider->SetValue(s.XpSliderValue());
}

void PlayerProfile::UpdateUI(ResourceType type) {
    if (type != resourceType) return;
    StorageManager& s = *StorageManager::Instance();
    const ItemsData* items = DataManager::GetItemsData();
    const ItemsTypes* target = items ? items->GetItemFromIndex(s.TargetBlockLevel()) : nullptr;
    const ResourceToReceive* xp = nullptr;
    if (target) {
        for (const ResourceToReceive& r : target->resourcesToRecive) {
            if (r.resourceType == ResourceType::XP) {
                xp = &r;
                break;
            }
        }
    }
    if (xp && _Slider) {
        const float to = _Slider->value() + xp->resourceAmount;
        s.SetXpSliderValue(to);
        engine::Ref<PlayerProfile> self = this;
        engine::ui::DoValue(*_Slider, to, 0.2f).OnComplete([self] {
            if (!self || !self->_Slider) return;
            engine::ui::Slider& bar = *self->_Slider;
            if (bar.value() < bar.maxValue()) return;
            StorageManager& store = *StorageManager::Instance();
            store.SetPlayerLvl(store.PlayerLvl() + 1);
            if (CoreLoopSounds* sounds = CoreLoopSounds::Current()) sounds->LevelUp();
            bar.SetValue(0.f);
            store.SetXpSliderValue(0.f);
            self->updateSliderMax();
            if (self->resourceText) self->resourceText->SetText(std::to_string(store.PlayerLvl()));
        });
    }
    if (resourceText) {
        resourceText->SetText(std::to_string(s.PlayerLvl()));
        engine::Ref<engine::GameObject> text = &resourceText->gameObject();
        TavrinLibrary::Core::TavrinTools::Bounce(
            &resourceText->transform(), glm::vec3(1.4f), 0.f, 0.05f, 0.f, nullptr, [text] {
                if (text) {
                    text->transform().SetLocalScale(glm::vec3(1.f));
                }
            });
    }
}
