/*
 * Shows the player level and turns XP changes into progress on the bar. The change event carries
 * only a resource type, so the amount added is looked up as the XP reward of the current target
 * block. The new total is stored at once while the slider animates towards it. When the animation
 * completes with the bar full, the stored level goes up, the bar is emptied and the next maximum
 * is read from the curve.
 */
#include "game/ui/selection/player_profile.h"

#include "engine/core/scene.h"
#include "engine/tween/tween.h"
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

// The bar shows the stored XP as it is: crediting the target block's reward here paid it again
// on every launch.
void PlayerProfile::Start() {
    updateSliderMax();
    if (resourceText)
        resourceText->SetText(std::to_string(StorageManager::Instance()->PlayerLvl()));
}

void PlayerProfile::updateSliderMax() {
    if (!_Slider) return;
    const StorageManager& s = *StorageManager::Instance();
    // The curve starts at 0 for level 1, so level 5 reads it at 4.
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
            // The first XP entry counts. A target without one leaves the bar alone, though the
            // level text still bounces.
            if (r.resourceType == ResourceType::XP) {
                xp = &r;
                break;
            }
        }
    }
    if (xp && _Slider) {
        // From where the bar is heading (stored at once), not where its animation is: a credit
        // during the last one's 0.2 s would otherwise lose what that one had still to show.
        const float to = s.XpSliderValue() + xp->resourceAmount;
        // With 10 stored and a reward of 5, two quick changes store 15 and then 20, even if the
        // bar has only reached 12 when the second arrives.
        s.SetXpSliderValue(to);
        // Ends the animation still running, so that two do not drive the same slider.
        engine::KillTweens(_Slider.get(), false);
        engine::Ref<PlayerProfile> self = this;
        engine::ui::DoValue(*_Slider, to, 0.2f).OnComplete([self] {
            if (!self || !self->_Slider) return;
            engine::ui::Slider& bar = *self->_Slider;
            // XP past the maximum is not carried over: 95 plus 10 against a maximum of 100 gives
            // one level and a bar at 0, not 5.
            if (bar.value() < bar.maxValue()) return;
            StorageManager& store = *StorageManager::Instance();
            store.SetPlayerLvl(store.PlayerLvl() + 1);
            if (CoreLoopSounds* sounds = CoreLoopSounds::Current()) sounds->LevelUp();
            bar.SetValue(0.f);
            store.SetXpSliderValue(0.f);
            // Has to follow both stores, because it reads the level and the XP back from storage;
            // with the old XP still there the bar would jump back to full.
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
                    // Goes back to a fixed scale of 1 and not to a remembered one, so overlapping
                    // bounces cannot leave the text enlarged.
                    text->transform().SetLocalScale(glm::vec3(1.f));
                }
            });
    }
}
