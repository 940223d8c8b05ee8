#pragma once
// Chooses the virtual camera the game view shows: the one configured for the game state, one
// asked for by camera state, or a temporary focus; and shakes and zooms the camera switched to
// last. A switch gives the chosen camera priority 1 and every listed camera 0; the brain on the
// real camera blends to it with the blend written into its default.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/vcam/blend_definition.h"
#include "engine/vcam/camera_brain.h"
#include "engine/vcam/impulse_source.h"
#include "engine/vcam/virtual_camera.h"
#include "game/camera/camera_config.h"
#include "game/camera/camera_shake.h"
#include "game/camera/camera_zoom.h"
#include "game/foundation/game_config.h"
#include "game/foundation/game_states.h"
#include "game/foundation/singleton.h"

class CameraManager : public Singleton<CameraManager> {
public:
    using Action = std::function<void()>;

    // ---- authored
    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::Camera> m_UICamera;
    // The blender on the real camera; when not set, the one on the main camera's object.
    engine::Ref<engine::CameraBrain> m_CameraBrain;
    std::vector<CameraGameConfig> CamerasGameState;
    std::vector<CameraConfig> Cameras;
    std::vector<CameraFocus> CamerasFocus;
    // Without one, impulse shakes are ignored.
    engine::Ref<engine::ImpulseSource> impulseSource;

    // The game camera; the scene's main camera when none is set.
    engine::Camera* MainCamera() const;
    engine::Camera* UICamera() const { return m_UICamera.get(); }
    engine::CameraBrain* CameraBrain() const;
    // The configuration's camera settings; null without the configuration asset.
    const CameraSettings* CameraSetting() const;

    // ---- switching
    // Ignored while a focus runs.
    void ChangeCameraByGameState(GameStates state);
    void ChangeCamera();
    void ChangeCamera(CameraStates _Camera);
    // `camera` with the transition of the configuration of `_Camera`.
    void ChangeCamera(CameraStates _Camera, engine::VirtualCamera* camera);
    void ChangeCamera(engine::VirtualCamera* camera, eTransition transitionType,
                      engine::BlendStyle transitionStyle, float transitionDuration);
    void SetCameraTransition(engine::VirtualCamera* virtualCamera, eTransition transitionType,
                             engine::BlendStyle transitionStyle, float transitionDuration);
    // Binds shake and zoom to `camera`; without a noise component they stay where they were.
    void UpdateCamera(engine::VirtualCamera* camera);
    void ResetCamera();

    // ---- lookups; null only when the table has no entries (logged as a setup error)
    // The first entry of the state, else the first entry.
    const CameraConfig* GetCameraConfig(CameraStates state) const;
    // The first entry of the state (remembered as the previous state), else the entry of the
    // previous state, else the first entry.
    const CameraGameConfig* GetCameraGameStateConfig(GameStates state);
    engine::VirtualCamera* GetCameraByState(CameraStates state) const;
    engine::VirtualCamera* GetCameraByGameState(GameStates state) const;
    engine::VirtualCamera* GetFocusCamera(eCameraFocus focus) const;

    // ---- focus
    // Shows `Camera` for a while: after the blend onFocusOnTarget; with a focusTime above 0,
    // after blend + focusTime onFocusFinished, then back to the player camera (ending one blend
    // later with onFocusBackToPlayer) or an end at once. A duration of 0 and the style Custom
    // mean the manager's defaults. A focus with no focusTime runs until EndFocus.
    void Focus(engine::VirtualCamera* Camera, float focusTime, bool pauseGame,
               Action onFocusOnTarget, Action onFocusFinished, bool backToPlayer,
               Action onFocusBackToPlayer, float transitionDuration = 0.f,
               engine::BlendStyle transitionStyle = engine::BlendStyle::Custom);
    // The focus camera of `focusType` follows `transform`, then as Focus.
    void FocusOnTransform(engine::Transform* transform, eCameraFocus focusType, float focusTime,
                          bool pauseGame, Action onFocusOnTarget, Action onFocusFinished,
                          bool backToPlayer, Action onFocusBackToPlayer,
                          float transitionDuration = 0.f,
                          engine::BlendStyle transitionStyle = engine::BlendStyle::Custom);
    // Pauses and shows the player camera until EndFocus.
    void FocusToPlayer(Action onFocus);
    // Ends the latest focus that has no end of its own (no focusTime): resumes the game it
    // paused, leaves focus mode and shows the game state's camera again. False when there is
    // none.
    bool EndFocus();
    bool IsInFocusMode() const { return m_IsInFocusMode; }
    GameStates PreviousGameState() const { return m_PreviousGameSate; }

    // ---- default blend; a new value is written into the brain at once
    engine::BlendStyle TransitionStyle() const { return m_TransitionStyle; }
    void SetTransitionStyle(engine::BlendStyle style);
    float TransitionDuration() const { return m_TransitionDuration; }
    void SetTransitionDuration(float seconds);

    // ---- zoom and shake of the camera switched to last
    float ZoomOutValue() const { return m_ZoomValue; }
    // Zooms only when the value changes.
    void SetZoomOutValue(float value);
    void ManualZoomCamera(float i_Distance);
    // One impulse through the emitter.
    void Shake(const glm::vec3& _ForceShake);
    void Shake(float i_ShakeDuration, float i_Amplitude, float i_Frequency);
    CameraShake* CurrentShake() { return m_Shake ? &*m_Shake : nullptr; }
    CameraZoom* CurrentZoom() { return m_CameraZoom ? &*m_CameraZoom : nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    struct FocusRun {
        engine::Ref<engine::VirtualCamera> camera;
        bool pauseGame = false;
        bool pausedBefore = false;
        GameStates rememberedState = GameStates::Idle;
        bool ended = false;
    };

    void StartFocus(engine::VirtualCamera* camera, float focusTime, bool pauseGame,
                    Action onFocusOnTarget, Action onFocusFinished, bool backToPlayer,
                    Action onFocusBackToPlayer, float transitionDuration,
                    engine::BlendStyle transitionStyle);
    void EndFocusRun(FocusRun& run, bool returnedToPlayer, const Action& onFocusBackToPlayer);
    static void SkipFocus(const Action& onFocusOnTarget, const Action& onFocusFinished);

    std::optional<CameraShake> m_Shake;
    std::optional<CameraZoom> m_CameraZoom;
    GameStates m_PreviousGameSate = GameStates::Idle;
    float m_ZoomValue = 0.f;
    float m_TransitionDuration = 1.5f;
    engine::BlendStyle m_TransitionStyle = engine::BlendStyle::EaseInOut;
    bool m_IsInFocusMode = false;
    std::shared_ptr<FocusRun> m_OpenFocus;  // the latest focus without an end of its own
    engine::EventToken stateToken_;
};
