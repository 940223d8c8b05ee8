#pragma once
// The panel that tells the player, at start, that their progress could not be loaded as it
// was saved. It stays until its button is pressed (or Esc), so it is read, not missed.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"

class StoreNotice : public engine::Component {
public:
    engine::Ref<engine::ui::Button> _okButton;
    std::string title;  // for the log

    // The notice on screen now, if any.
    static StoreNotice* Showing();

    void Dismiss();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::EventToken clickToken_;
};
