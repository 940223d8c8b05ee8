/*
 * Lays a PcmSound out as a WAV file in memory, then hands the bytes to WriteFileAtomically.
 * EncodeWav signals failure only by returning no bytes, so WriteWav asks PcmSoundProblem first; an
 * empty result after that can only mean the sound is too long.
 */
#include "engine/audio/wav_writer.h"

#include <fmt/format.h>

#include "engine/io/write_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <string_view>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;
namespace {

// Low byte first, as WAV requires, whatever the machine's own order: 44100 goes out as 44 AC. Bits
// above the lower 16 are dropped.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
void PutId(std::vector<std::uint8_t>& out, std::string_view id) {
    out.insert(out.end(), id.begin(), id.end());
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const PcmSound& sound) {
    std::vector<std::uint8_t> out;
    if (!PcmSoundProblem(sound).empty()) return out;
    const size_t dataBytes = sound.samples.size() * 2;
    // The RIFF size counts what follows its own 8 bytes, 36 of header plus the data, and has to
    // fit in 32 bits.
    if (dataBytes > std::numeric_limits<std::uint32_t>::max() - 36) return out;
    const auto channels = static_cast<std::uint32_t>(sound.channels);
    const auto rate = static_cast<std::uint32_t>(sound.sampleRate);
    out.reserve(44 + dataBytes);
    PutId(out, "RIFF");
    Put32(out, static_cast<std::uint32_t>(36 + dataBytes));
    PutId(out, "WAVE");
    PutId(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, channels);
    Put32(out, rate);
    Put32(out, rate * channels * 2);  // bytes per second
    Put16(out, channels * 2);         // bytes per frame
    Put16(out, 16);
    PutId(out, "data");
    Put32(out, static_cast<std::uint32_t>(dataBytes));
    for (std::int16_t s : sound.samples) Put16(out, static_cast<std::uint16_t>(s));
    return out;
}

Result<void, WriteError> WriteWav(const PcmSound& sound, const fs::path& file) {
    const std::string name = file.string();
    if (std::string problem = PcmSoundProblem(sound); !problem.empty())
        return WriteError{fmt::format("{}: cannot write this sound ({})", name, problem)};
    std::vector<std::uint8_t> bytes = EncodeWav(sound);
    // A valid sound without samples still encodes to 44 bytes, so it is not mistaken for a
    // failure.
    if (bytes.empty()) return WriteError{fmt::format("{}: the sound is too long for WAV", name)};

    return WriteFileAtomically(file, bytes);
}

}  // namespace engine
