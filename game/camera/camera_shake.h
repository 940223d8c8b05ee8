#pragma once
// A timed noise shake of one virtual camera: ManualShake sets the noise gains and a timer;
// when the timer has run out, Update stills the camera in one step, without fading.
#include <optional>

#include "engine/core/object.h"
#include "engine/vcam/camera_noise.h"
#include "game/camera/camera_types.h"
#include "game/foundation/game_config.h"

class CameraShake {
public:
    using Setting = CameraShakeSetting;

    // No setting (the configuration is missing) leaves Update and ShakeCamera idle.
    CameraShake(const Setting* m_ShakeSetting, engine::CameraNoise* noise);

    // Once per frame, from the camera manager.
    void Update();
    void ManualShake(float i_ShakeDuration, float i_Amplitude, float i_Frequency);
    // Restarts the timer with the configured duration; the gains stay as they are.
    void ShakeCamera();
    void StopShakeing();

    eCamState CurrentState() const { return m_CurrentState; }
    float ShakeTimer() const { return shakeTimer; }
    // Null once the camera's noise is gone.
    engine::CameraNoise* Noise() const { return noise_.get(); }

private:
    void SetGains(float amplitude, float frequency);

    eCamState m_CurrentState = eCamState::Idle;
    float shakeTimer = 0.f;
    engine::Ref<engine::CameraNoise> noise_;
    std::optional<Setting> m_ShakeSetting;
};
