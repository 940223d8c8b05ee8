#pragma once
// What stays on screen during play, reached by game code through one manager:
// the block health bar, the flying-coin controller and the power-mode overlay.
#include "engine/ui/canvas_group.h"
#include "game/blocks/block_health_bar.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/singleton.h"
#include "game/rewards/flying_reward.h"

class HudManager : public Singleton<HudManager> {
public:
    FlyingReward _FlyinCoinController;
    engine::Ref<BlockHealthBar> _BlockHealthBar;
    engine::Ref<engine::ui::CanvasGroup> _PowerModeGroup;

    FlyingReward& CoinController() { return _FlyinCoinController; }
    BlockHealthBar* GetBlockHealthBar() const { return _BlockHealthBar.get(); }
    GameStates GameState() const { return GameManager::Instance()->GameState(); }
};
