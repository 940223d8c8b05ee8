#pragma once
// A mark on the HUD for as long as play is not being kept: a store in memory or read-only, or
// writes that are failing (a full disk). It goes away by itself once writes work again.
#include "engine/core/component.h"
#include "engine/ui/text.h"

class SaveMark : public engine::Component {
public:
    engine::Ref<engine::GameObject> _mark;  // shown and hidden; holds the text
    engine::Ref<engine::ui::Text> _text;

protected:
    void Start() override;
    void Update() override;

private:
    void Show(bool shown);
    bool shown_ = false;
};
