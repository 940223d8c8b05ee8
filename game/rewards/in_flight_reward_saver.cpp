/*
 * Ties crediting of airborne reward icons to the scene-unloading event for as long as the
 * component lives; crediting runs before the save, so the save includes it.
 */
#include "game/rewards/in_flight_reward_saver.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/rewards/flying_ui_coin.h"

void InFlightRewardSaver::Awake() {
    subscriptions_.Add(engine::Engine::Current().scenes().sceneUnloading, [](int) {
        const int credited = FlyingUiCoin::CreditAllInFlight();
        if (credited > 0) engine::Log::Info("credited {} reward icons still in flight", credited);
        engine::Prefs::Save();
    });
}

void InFlightRewardSaver::OnDestroy() {
    subscriptions_.Reset();
}
