#pragma once
// The first-run hint: a hand over the block, pulsing, until the player's first throw lands on
// it. Then it goes, and the store remembers that it has done its job, so it never comes back.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

class TapHint : public engine::Component {
public:
    static constexpr const char* kDoneKey = "TapHintDone";  // bool as integer, default false

    // The hand's picture, its pivot on the fingertip, under a rectangle filling the canvas.
    engine::Ref<engine::ui::RectTransform> hand;
    engine::Ref<engine::ui::Canvas> canvas;
    float pulsesPerSecond = 1.5f;
    float pulse = 0.18f;  // how much larger than its size the hand grows at the pulse's top

    static bool Done();
    bool showing() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

private:
    void Finish();

    engine::Subscriptions subscriptions_;
    bool landed_ = false;
};
