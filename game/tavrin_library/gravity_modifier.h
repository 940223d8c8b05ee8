#pragma once
// Changes how gravity acts on one body: a constant upward (or downward) push in the object's own
// frame, or, when floating, exactly the push that cancels the world's gravity for a body of
// mass 1.
#include "engine/core/component.h"

namespace TavrinLibrary::Tools::Physics {

class GravityModifier : public engine::Component {
public:
    bool isFloating = false;
    float gravityFactor = 0.f;

    // Sets the constant force on this object (added when there is none).
    void Start() override;
};

}  // namespace TavrinLibrary::Tools::Physics
