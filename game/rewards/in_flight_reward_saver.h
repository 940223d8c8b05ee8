#pragma once
// Icons credit their value only on arrival, so leaving the game scene (a scene change,
// the window closed, a signal) would lose what is still in the air. This credits every
// icon in flight and saves the store while the scene is still whole.
#include "engine/core/component.h"
#include "engine/core/event.h"

class InFlightRewardSaver : public engine::Component {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Subscriptions subscriptions_;
};
