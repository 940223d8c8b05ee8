#pragma once
// Zooms one virtual camera by changing its distance to its follow target: through its framing
// body, else its third-person body, else by pulling its offset extension back.
#include "engine/core/object.h"
#include "engine/vcam/framing_body.h"
#include "engine/vcam/offset_extension.h"
#include "engine/vcam/third_person_body.h"
#include "engine/vcam/virtual_camera.h"
#include "game/camera/camera_types.h"
#include "game/foundation/game_config.h"

class CameraZoom {
public:
    using Setting = CameraZoomSetting;

    CameraZoom(const Setting& m_ZoomSettings, engine::VirtualCamera* m_VirtualCamera);

    // Takes the base distance from the framing body, else the third-person body.
    void Initialize();
    // A positive distance moves the camera away from its target.
    void ManualZoom(float i_Distance);

    eCamState CurrentState() const { return m_CurrentState; }
    float CurrentDistance() const { return m_CurrentDistance; }
    engine::VirtualCamera* VirtualCameraSelected() const { return m_VirtualCameraSelected.get(); }
    const Setting& ZoomSettings() const { return m_ZoomSettings; }

private:
    engine::Ref<engine::FramingBody> framing_;
    engine::Ref<engine::ThirdPersonBody> thirdPerson_;
    engine::Ref<engine::OffsetExtension> offset_;
    Setting m_ZoomSettings;
    eCamState m_CurrentState = eCamState::Idle;
    float m_CurrentDistance = 0.f;
    engine::Ref<engine::VirtualCamera> m_VirtualCameraSelected;
};
