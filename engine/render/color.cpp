/*
 * Turns float colour channels into bytes, clamping before the conversion so that the result fits.
 */
#include "engine/render/color.h"

#include <cmath>
#include <cstdint>

namespace engine {
namespace {

std::uint8_t ToByte(float channel) {
    if (!(channel > 0.f)) return 0;  // NaN too
    if (channel >= 1.f) return 255;
    // 0.5 gives 127.5, which lround takes to 128.
    return static_cast<std::uint8_t>(std::lround(channel * 255.f));
}

}  // namespace

Rgba8 Color::ToRgba8() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

}  // namespace engine
