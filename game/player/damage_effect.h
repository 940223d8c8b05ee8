#pragma once
// The pooled floating damage number: rises, falls back while fading, then
// returns to its pool.
#include <string>

#include "engine/core/component.h"
#include "engine/render/world_text.h"

class DamageEffect : public engine::Component {
public:
    engine::Ref<engine::WorldText> _DamageText;
    float moveDuration = 0.5f;
    float _Distance = 0.2f;

    void Intialized(const std::string& i_Text);

protected:
    void Awake() override {
        if (!_DamageText) _DamageText = GetComponent<engine::WorldText>();
    }
};
