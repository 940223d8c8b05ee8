#pragma once
// Sound as plain 16-bit samples: what WAV files hold and what the mixer plays.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct PcmSound {
    int sampleRate = 44100;  // frames per second
    int channels = 1;        // 1 mono, 2 stereo (left, right interleaved)
    std::vector<std::int16_t> samples;

    size_t frameCount() const {
        return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0;
    }
    float durationSeconds() const {
        return sampleRate > 0 ? static_cast<float>(frameCount()) / static_cast<float>(sampleRate)
                              : 0.f;
    }
};

// Empty when `sound` can be played and written; otherwise what is wrong with it.
std::string PcmSoundProblem(const PcmSound& sound);

// Floats in -1…1 (clamped) to 16-bit samples, for generated sounds.
std::vector<std::int16_t> ToPcm16(std::span<const float> samples);

}  // namespace engine
