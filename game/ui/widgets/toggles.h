#pragma once
// The vibration, sound and music switches: a picture showing the stored flag, a tap inverting
// it. The sound switch governs the effects and the music switch the music, each on its own.
#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"

// What the three switches share: on activation they show the flag and take their button's
// clicks; on deactivation they drop every listener of the button (they own it).
class StoredFlagToggle : public engine::Component {
public:
    engine::Ref<engine::ui::Image> m_ButtonSprite;
    engine::Ref<engine::ui::Button> m_Button;
    engine::ui::SpriteRef m_OnSprite;
    engine::ui::SpriteRef m_OffSprite;

    // Stores the inverted flag, then UpdateButton().
    void OnButtonPress();
    // The picture of the stored flag, and what the flag governs made to follow it.
    void UpdateButton();

protected:
    virtual bool Flag() const = 0;
    virtual void SetFlag(bool on) = 0;
    virtual void Apply(bool) {}

    void OnEnable() override;
    void OnDisable() override;
};

class TogVib : public StoredFlagToggle {
protected:
    bool Flag() const override;
    void SetFlag(bool on) override;
};

class TogVol : public StoredFlagToggle {
protected:
    bool Flag() const override;
    void SetFlag(bool on) override;
    void Apply(bool on) override;
    void Start() override { UpdateButton(); }
};

class TogMusic : public StoredFlagToggle {
protected:
    bool Flag() const override;
    void SetFlag(bool on) override;
    void Apply(bool on) override;
};
