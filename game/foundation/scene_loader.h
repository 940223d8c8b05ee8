#pragma once
// Lives in the loader scene: starts the publisher's kit and, once it is ready,
// loads the game scene.
#include "engine/core/component.h"

class SceneLoader : public engine::Component {
public:
    static constexpr int kGameSceneIndex = 1;

protected:
    void Awake() override;
};
