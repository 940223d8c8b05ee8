#pragma once
// One HUD element that can be shown and hidden by key; shown while its object is active.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/e_hud.h"

class HudBase : public engine::Component {
public:
    eHud m_Hud = eHud::Settings;
    std::vector<std::string> editableEnums;  // authoring aid only
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    bool isInitialize = false;

    virtual void OpenScreen();
    virtual void CloseScreen();

protected:
    void OnEnable() override { Initialize(); }

private:
    void Initialize();
};
