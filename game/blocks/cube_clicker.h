#pragma once
// Knocks voxels out of a block right where the pointer presses, without the
// character, weapon or stamina.
#include "engine/core/layers.h"
#include "engine/core/object_template.h"
#include "engine/render/camera.h"

class CubeClicker : public engine::Component {
public:
    int mouseButton = 0;
    float maxRaycastDistance = 100;
    engine::LayerMask layerMask = engine::LayerMask::All();
    float destructionRadius = 0.5f;
    const engine::ObjectTemplate* clickEffectTemplate = nullptr;
    float clickEffectDuration = 1;
    bool showDebugRay = true;  // a development aid; nothing is drawn in the game
    engine::Ref<engine::Camera> mainCamera;

protected:
    void Start() override;
    void Update() override;
};
