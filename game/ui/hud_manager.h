#pragma once
// What stays on screen during play, reached by game code through one manager: the HUD elements
// by key, the block health bar, the flying-coin controller, the pop-up notification and the
// power-mode overlay.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/ui/canvas_group.h"
#include "game/blocks/block_health_bar.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/singleton.h"
#include "game/progression/enum_names.h"
#include "game/rewards/flying_reward.h"
#include "game/ui/hud_base.h"
#include "game/ui/widgets/notification.h"

class HudManager : public Singleton<HudManager> {
public:
    std::vector<engine::Ref<HudBase>> m_Screens;
    FlyingReward _FlyinCoinController;
    engine::Ref<BlockHealthBar> _BlockHealthBar;
    engine::Ref<engine::ui::CanvasGroup> _PowerModeGroup;
    engine::Ref<::Notification> _Notification;

    FlyingReward& CoinController() { return _FlyinCoinController; }
    BlockHealthBar* GetBlockHealthBar() const { return _BlockHealthBar.get(); }
    ::Notification* Notification() const { return _Notification.get(); }
    GameStates GameState() const { return GameManager::Instance()->GameState(); }
    // Shows the pop-up message; nothing when there is no HUD or it has no notification.
    static void Notify(const std::string& text);

    void ShowHUD(eHud i_Hud);
    void HideHUD(eHud i_Hud);
    // The first element with the key; null after a warning when there is none.
    HudBase* GetHUD(eHud i_Hud) const;
    template <class T>
    T* GetHUD(eHud i_Hud) const {
        HudBase* hud = GetHUD(i_Hud);
        if (!hud) return nullptr;
        T* cast = dynamic_cast<T*>(hud);
        if (!cast) {
            engine::Log::Warning("HUD of type " + NameOrNumber(kHudNames, i_Hud) +
                                 " found but could not be cast to " + engine::TypeName<T>());
        }
        return cast;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FadePowerMode(float alpha);
    engine::Subscriptions subscriptions_;
};
