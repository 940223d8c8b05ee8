/*
 * Keeps a base distance for one camera and writes base plus zoom to the body it found. The
 * constructor looks the components up, Initialize reads the base from them, and ManualZoom builds
 * on it, so Initialize belongs between the two; without it the base is 0.
 */
#include "game/camera/camera_zoom.h"

#include "engine/core/game_object.h"

CameraZoom::CameraZoom(const Setting& m_ZoomSettings, engine::VirtualCamera* m_VirtualCamera)
    : m_ZoomSettings(m_ZoomSettings), m_VirtualCameraSelected(m_VirtualCamera) {
    if (!m_VirtualCamera) return;
    framing_ = m_VirtualCamera->GetComponent<engine::FramingBody>();
    thirdPerson_ = m_VirtualCamera->GetComponent<engine::ThirdPersonBody>();
    offset_ = m_VirtualCamera->GetComponent<engine::OffsetExtension>();
}

void CameraZoom::Initialize() {
    if (engine::FramingBody* framing = framing_.get())
        m_CurrentDistance = framing->cameraDistance;
    else if (engine::ThirdPersonBody* thirdPerson = thirdPerson_.get())
        m_CurrentDistance = thirdPerson->cameraDistance;
}

void CameraZoom::ManualZoom(float i_Distance) {
    engine::VirtualCamera* camera = m_VirtualCameraSelected.get();
    const bool following = camera && camera->Follow();
    engine::FramingBody* framing = framing_.get();
    engine::ThirdPersonBody* thirdPerson = thirdPerson_.get();
    // A body's distance is used only while the camera follows something. The base stays put, so
    // zooms replace each other: from 5, calling twice with 2 gives 7, not 9.
    if (following && framing)
        framing->cameraDistance = m_CurrentDistance + i_Distance;
    else if (following && thirdPerson)
        thirdPerson->cameraDistance = m_CurrentDistance + i_Distance;
    else if (engine::OffsetExtension* offset = offset_.get())
        offset->offset.z = -i_Distance;
    m_CurrentState = i_Distance != 0.f ? eCamState::Busy : eCamState::Idle;
}
