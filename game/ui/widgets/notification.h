#pragma once
// The pop-up message: slides down from the top edge, stays, fades. A new message replaces the
// one on screen at once, wherever it was.
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class Notification : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> panelTransform;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    float slideDuration = 0.5f;
    float fadeDuration = 0.5f;
    float visibleDuration = 2.f;
    engine::Ref<engine::ui::Text> _Description;
    engine::RoutineHandle currentRoutine;

    void Initialize(const std::string& message);

protected:
    void OnEnable() override;

private:
    engine::Routine PlayNotification(std::string message);
};
