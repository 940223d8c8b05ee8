/*
 * Writes the noise gains and counts the shake timer down once per frame. Gains and timer are
 * separate: ManualShake sets both, ShakeCamera only the timer and StopShakeing only the gains.
 */
#include "game/camera/camera_shake.h"

#include "engine/core/time.h"

CameraShake::CameraShake(const Setting* m_ShakeSetting, engine::CameraNoise* noise)
    : noise_(noise) {
    // Kept as a copy, so later configuration changes do not reach this shake.
    if (m_ShakeSetting) this->m_ShakeSetting = *m_ShakeSetting;
}

void CameraShake::SetGains(float amplitude, float frequency) {
    if (engine::CameraNoise* noise = noise_.get()) {
        noise->amplitudeGain = amplitude;
        noise->frequencyGain = frequency;
    }
}

void CameraShake::Update() {
    if (!m_ShakeSetting || m_CurrentState != eCamState::Idle) return;
    // From 0.25 with frames of 0.1 the timer reaches -0.05 on the third call, and the fourth
    // zeroes the gains.
    if (shakeTimer > 0.f)
        shakeTimer -= engine::Time::deltaTime();
    else
        SetGains(0.f, 0.f);
}

void CameraShake::ManualShake(float i_ShakeDuration, float i_Amplitude, float i_Frequency) {
    m_CurrentState = eCamState::Idle;
    SetGains(i_Amplitude, i_Frequency);
    shakeTimer = i_ShakeDuration;
}

void CameraShake::ShakeCamera() {
    if (!m_ShakeSetting) return;
    m_CurrentState = eCamState::Idle;
    shakeTimer = m_ShakeSetting->shakeDuration;
}

void CameraShake::StopShakeing() {
    SetGains(0.f, 0.f);
    m_CurrentState = eCamState::Idle;
}
