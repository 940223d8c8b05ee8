/*
 * Plain table rows that CameraManager scans from the front, so a lookup by key returns the first
 * matching row. Camera state and game state rows carry a blend of their own, while focus rows
 * carry none because the caller of a focus passes it.
 */
#pragma once
// Authored camera tables: which virtual camera a camera state, a game state or a focus kind
// uses, and how the view blends to it.
#include "engine/core/object.h"
#include "engine/vcam/blend_definition.h"
#include "engine/vcam/virtual_camera.h"
#include "game/camera/camera_types.h"
#include "game/foundation/game_states.h"

// The blend is used only when m_TransitionType is Custom.
struct CameraConfig {
    CameraStates m_CameraState = CameraStates::Player;
    // May resolve to null: the manager checks the pointer before it touches the priority.
    engine::Ref<engine::VirtualCamera> m_VirtualCamera;
    eTransition m_TransitionType = eTransition::Default;
    engine::BlendStyle m_Transition = engine::BlendStyle::Cut;
    float m_TransitionDuration = 0.f;

    CameraStates CameraType() const { return m_CameraState; }
    engine::VirtualCamera* VirtualCamera() const { return m_VirtualCamera.get(); }
    eTransition TransitionType() const { return m_TransitionType; }
    engine::BlendStyle Transition() const { return m_Transition; }
    float TransitionDuration() const { return m_TransitionDuration; }
    // A Custom row with style Cut gives false here, yet SetCameraTransition still applies that
    // row's own Cut instead of the manager's default blend.
    bool IsCustomTrans() const {
        return m_Transition != engine::BlendStyle::Cut && m_TransitionType == eTransition::Custom;
    }
};

struct CameraGameConfig {
    GameStates m_GameState = GameStates::Idle;
    engine::Ref<engine::VirtualCamera> m_VirtualCamera;
    eTransition m_TransitionType = eTransition::Default;
    engine::BlendStyle m_Transition = engine::BlendStyle::Cut;
    float m_TransitionDuration = 0.f;

    GameStates GameState() const { return m_GameState; }
    engine::VirtualCamera* VirtualCamera() const { return m_VirtualCamera.get(); }
    eTransition TransitionType() const { return m_TransitionType; }
    engine::BlendStyle Transition() const { return m_Transition; }
    float TransitionDuration() const { return m_TransitionDuration; }
    bool IsCustomTrans() const {
        return m_Transition != engine::BlendStyle::Cut && m_TransitionType == eTransition::Custom;
    }
};

// This table has no fallback row: a kind that is not listed yields no camera and the focus is
// skipped. ResetCamera leaves these cameras alone, so EndFocusRun lowers their priority.
struct CameraFocus {
    eCameraFocus focusType = eCameraFocus::Normal;
    engine::Ref<engine::VirtualCamera> focusCamera;
};
