#pragma once
// Base of the controls the player works (buttons, sliders): the interactable
// switch, the state the pointer puts it in, and the colour tint that shows it
// on a target graphic. A control is interactable only when its own switch and
// every canvas group above it allow it.
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace engine::ui {

struct ColorBlock {
    glm::vec4 normalColor{1.f, 1.f, 1.f, 1.f};
    glm::vec4 highlightedColor{0.961f, 0.961f, 0.961f, 1.f};
    glm::vec4 pressedColor{0.784f, 0.784f, 0.784f, 1.f};
    glm::vec4 disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1.f;
    float fadeDuration = 0.1f;  // unscaled seconds
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Own switch and every canvas group above.
    bool IsInteractable() const;

    Transition transition() const { return transition_; }
    void SetTransition(Transition t);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    // The graphic the tint goes to; by default the graphic on the same object.
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* graphic);

    SelectionState currentState() const;

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;

    // Re-evaluates the state (canvas groups may have changed) and advances the tint fade.
    void RefreshVisual(float unscaledDelta);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    bool isPointerDown() const { return pointerDown_; }
    bool isPointerInside() const { return pointerInside_; }

private:
    void ApplyState(bool instant);
    glm::vec4 TintFor(SelectionState s) const;

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    Ref<Graphic> targetGraphic_;
    bool pointerDown_ = false;
    bool pointerInside_ = false;

    // The tint fade now running (or finished at `to`).
    SelectionState shown_ = SelectionState::Normal;
    glm::vec4 from_{1.f}, to_{1.f};
    float fadeElapsed_ = 0.f;
    float fadeLength_ = 0.f;
};

}  // namespace engine::ui
