#pragma once
// Frames the view for the screen's shape. A tall phone screen is narrow: it needs a wider
// field of view and a higher, closer place to keep the character and the block side by side,
// while a wide screen has room to spare. Shapes in between blend the two shots.
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/vcam/virtual_camera.h"

class ScreenFraming : public engine::Component {
public:
    struct Shot {
        glm::vec3 position{0.f};
        glm::vec3 lookAt{0.f, 0.f, 1.f};
        float fieldOfView = 45.f;  // vertical, degrees
    };
    Shot tall;  // 9:16 and taller
    Shot wide;  // 16:9 and wider
    engine::Ref<engine::VirtualCamera> camera;

    // How far an aspect (width / height) is from tall (0) to wide (1).
    static float WideShare(float aspect);
    // Places the camera for the screen as it is now.
    void Apply();

protected:
    void Start() override { Apply(); }
    void LateUpdate() override;

private:
    float appliedAspect_ = -1.f;
};
