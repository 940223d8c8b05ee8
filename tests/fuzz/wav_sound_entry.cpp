#include <string>

#include "engine/audio/wav_reader.h"
#include "tests/fuzz/fuzz_entries.h"
#include "tests/fuzz/refusal.h"

namespace fuzz {

std::string WavSound(const std::uint8_t* data, std::size_t size) {
    const std::string name = "fuzz.wav";
    auto sound = engine::DecodeWav(std::span(data, size), name);
    if (!sound) return RefusalProblem(sound.Error().message, name + ": ");
    // What the reader hands out is a sound the mixer can play and the writer can write.
    if (std::string problem = engine::PcmSoundProblem(*sound); !problem.empty())
        return "a read sound cannot be played: " + problem;
    if (sound->samples.size() % static_cast<size_t>(sound->channels) != 0)
        return "the samples do not divide into frames";
    if (sound->samples.size() > size) return "more samples than the file could hold";
    return "";
}

}  // namespace fuzz
