#pragma once
// A pointer-driven button that shrinks while pressed.
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/pointer_handlers.h"

class UIButton : public engine::Component,
                 public engine::ui::IPointerDownHandler,
                 public engine::ui::IPointerUpHandler,
                 public engine::ui::IPointerClickHandler {
public:
    engine::Event<UIButton*> OnMouseClick;
    engine::Event<UIButton*> OnMouseDown;
    engine::Event<UIButton*> OnMouseUp;
    bool interactable = true;
    bool useButtonEffects = false;  // no effect
    bool scaleFx = false;
    float scaleRatio = 0.9f;
    glm::vec3 m_v3InitScaleButton{1.f};

    void OnPointerDown(const engine::ui::PointerEventData& data) override;
    void OnPointerUp(const engine::ui::PointerEventData& data) override;
    // A completed tap ends released: the pressed scale is not set again after the release.
    void OnPointerClick(const engine::ui::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
};
