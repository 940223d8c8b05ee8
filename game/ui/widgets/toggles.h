#pragma once
// The vibration, sound and music switches: a picture showing the stored flag, a tap inverting
// it. The sound switch governs the effects and the music switch the music, each on its own.
#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"

class TogVib : public engine::Component {
public:
    engine::Ref<engine::ui::Image> m_ButtonSprite;
    engine::Ref<engine::ui::Button> m_Button;
    engine::ui::SpriteRef m_OnSprite;
    engine::ui::SpriteRef m_OffSprite;

    void OnButtonPress();
    void UpdateButton();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class TogVol : public engine::Component {
public:
    engine::Ref<engine::ui::Image> m_ButtonSprite;
    engine::Ref<engine::ui::Button> m_Button;
    engine::ui::SpriteRef m_OnSprite;
    engine::ui::SpriteRef m_OffSprite;

    void OnButtonPress();
    void UpdateButton();

protected:
    void OnEnable() override;
    void Start() override { UpdateButton(); }
    void OnDisable() override;
};

class TogMusic : public engine::Component {
public:
    engine::Ref<engine::ui::Image> m_ButtonSprite;
    engine::Ref<engine::ui::Button> m_Button;
    engine::ui::SpriteRef m_OnSprite;
    engine::ui::SpriteRef m_OffSprite;

    void OnButtonPress();
    void UpdateButton();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
