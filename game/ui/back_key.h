#pragma once
// Escape (Back on phones) closes the open menu screen the way its close button does: the key
// presses the topmost active, interactable button marked as a screen's way back.
#include "engine/core/component.h"

// Marks a button as the way back out of its screen.
class BackKeyTarget : public engine::Component {};

class BackKeyCloser : public engine::Component {
protected:
    void Update() override;
};
