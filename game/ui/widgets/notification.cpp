/*
 * Plays one message at a time as a coroutine spread over frames: Initialize() stops the running
 * one and starts another, which slides, waits and fades. Unset references are skipped, so the
 * timing runs even without a panel or text. The handle is cleared at the end, leaving nothing to
 * stop.
 */
#include "game/ui/widgets/notification.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/core/time.h"

void Notification::OnEnable() {
    if (canvasGroup) canvasGroup->SetAlpha(0.f);
}

void Notification::Initialize(const std::string& message) {
    if (currentRoutine) StopRoutine(currentRoutine);
    currentRoutine = StartRoutine(PlayNotification(message));
}

// The message is taken by value because the coroutine goes on after the caller's string may be
// gone.
engine::Routine Notification::PlayNotification(std::string message) {
    if (_Description) _Description->SetText(message);
    if (canvasGroup) canvasGroup->SetAlpha(0.f);
    const float x = panelTransform ? panelTransform->anchoredPosition().x : 0.f;
    const glm::vec2 start{x, static_cast<float>(engine::Screen::height())};
    const glm::vec2 end{x, 0.f};
    if (panelTransform) panelTransform->SetAnchoredPosition(start);
    for (float t = 0.f; t < slideDuration; t += engine::Time::deltaTime()) {
        const float k = std::clamp(t / slideDuration, 0.f, 1.f);
        if (panelTransform) panelTransform->SetAnchoredPosition(start + (end - start) * k);
        if (canvasGroup) canvasGroup->SetAlpha(k);
        co_await engine::NextFrame();
    }
    // The loop ends before drawing k = 1, so the final state is set here; a zero slideDuration
    // comes straight here without dividing.
    if (panelTransform) panelTransform->SetAnchoredPosition(end);
    if (canvasGroup) canvasGroup->SetAlpha(1.f);
    co_await engine::Wait(visibleDuration);
    for (float t = 0.f; t < fadeDuration; t += engine::Time::deltaTime()) {
        if (canvasGroup) canvasGroup->SetAlpha(1.f - std::clamp(t / fadeDuration, 0.f, 1.f));
        co_await engine::NextFrame();
    }
    if (canvasGroup) canvasGroup->SetAlpha(0.f);
    currentRoutine = {};
}
