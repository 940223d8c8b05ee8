/*
 * Blends two shots by screen shape and does so again when the shape changes. Apply records the
 * aspect it used, and LateUpdate compares the present aspect with that record, so a steady screen
 * is not placed again.
 */
#include "game/camera/screen_framing.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"

namespace {

float ScreenAspect() {
    const int h = engine::Screen::height();
    // A height of 0 counts as square, which avoids dividing by zero.
    return h > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(h) : 1.f;
}

}  // namespace

float ScreenFraming::WideShare(float aspect) {
    // Measured on a log scale, so a square screen sits halfway.
    const float tall = std::log(9.f / 16.f), wide = std::log(16.f / 9.f);
    // The floor keeps the logarithm finite at width 0. For 4:3, (0.288 + 0.575) / 1.151 gives
    // 0.75.
    const float a = std::log(std::max(aspect, 1e-3f));
    return std::clamp((a - tall) / (wide - tall), 0.f, 1.f);
}

void ScreenFraming::Apply() {
    appliedAspect_ = ScreenAspect();
    const float w = WideShare(appliedAspect_);
    engine::Transform& t = camera ? camera->transform() : transform();
    t.SetPosition(glm::mix(tall.position, wide.position, w));
    t.LookAt(glm::mix(tall.lookAt, wide.lookAt, w));
    if (camera) camera->lens.fieldOfView = glm::mix(tall.fieldOfView, wide.fieldOfView, w);
}

void ScreenFraming::LateUpdate() {
    if (ScreenAspect() != appliedAspect_) Apply();
}
