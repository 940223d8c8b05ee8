/*
 * Declares two separate components with the same interface, one drawing through a slider and one
 * through an image's fill amount. Owners set the public options, feed values through
 * SetFillValue() and listen to the two events. Options such as the colours are applied by
 * InitProgressBar(), so a later change to them shows only after another call.
 */
#pragma once
// Progress displays that report each step and their completion once: a bar on a slider and a
// dial on a filled image.
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

class ProgressBar : public engine::Component {
public:
    engine::Event<> OnUpdate;
    engine::Event<> OnComplete;
    // Swaps the ends: the value starts at 1 and completion is reached at 0.
    bool isReverse = false;
    glm::vec4 mainColor{1.f};
    bool displayUnits = true;
    bool percentMode = true;
    glm::vec4 unitsColor{1.f};
    engine::Ref<engine::ui::Slider> m_slider;
    engine::Ref<engine::ui::Image> m_iFillImage;
    engine::Ref<engine::ui::Text> m_txtUnits;
    bool m_bIsCompleted = false;
    float m_fFillValue = 0.f;

    float fillValue() const { return m_fFillValue; }
    void SetFillValue(float value);  // clamped to 0..1, then drawn
    void InitProgressBar();
    void UpdateProgressBar();

protected:
    void Awake() override;
};

class ProgressCircle : public engine::Component {
public:
    engine::Event<> OnUpdate;
    engine::Event<> OnComplete;
    glm::vec4 mainColor{1.f};
    bool displayUnits = true;
    bool percentMode = true;
    glm::vec4 unitsColor{1.f};
    engine::Ref<engine::ui::Image> m_iFillImage;
    engine::Ref<engine::ui::Text> m_txtUnits;
    bool m_bIsCompleted = false;
    float m_fFillValue = 0.f;

    float fillValue() const { return m_fFillValue; }
    void SetFillValue(float value);
    void InitProgressBar();
    void UpdateProgressBar();

protected:
    void Awake() override;
    // Runs after Awake() has looked up the image and text; a fill value set before this is put
    // back to 0.
    void Start() override { InitProgressBar(); }
};
