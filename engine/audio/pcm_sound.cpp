/*
 * Checks that a sound's fields fit together, and converts generated float samples to 16 bits.
 */
#include "engine/audio/pcm_sound.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {

std::string PcmSoundProblem(const PcmSound& sound) {
    if (sound.channels != 1 && sound.channels != 2)
        return fmt::format("{} channels (only mono and stereo)", sound.channels);
    if (sound.sampleRate <= 0) return fmt::format("sample rate {}", sound.sampleRate);
    // channels is 1 or 2 by now, so the remainder never divides by zero, and mono passes with any
    // sample count.
    if (sound.samples.size() % static_cast<size_t>(sound.channels) != 0)
        return fmt::format("{} samples do not fill whole stereo frames", sound.samples.size());
    return {};
}

std::vector<std::int16_t> ToPcm16(std::span<const float> samples) {
    std::vector<std::int16_t> out;
    out.reserve(samples.size());
    for (float s : samples) {
        const float clamped = std::isnan(s) ? 0.f : (s > 1.f ? 1.f : (s < -1.f ? -1.f : s));
        // Scaling by 32767 keeps both ends in range: 1 gives 32767 and -1 gives -32767.
        out.push_back(static_cast<std::int16_t>(std::lround(clamped * 32767.f)));
    }
    return out;
}

}  // namespace engine
