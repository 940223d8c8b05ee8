/*
 * Turns the bytes of a WAV file into a PcmSound in three stages. A walk over the chunks collects
 * the format and the sample bytes in whichever order they come, the checks then judge what was
 * found, and only after that are samples converted. Until the conversion the sample data is a view
 * into the caller's bytes, not a copy. ReadWav loads a file and decodes it under its path, which
 * DecodeWav puts in front of its errors.
 */
#include "engine/audio/wav_reader.h"

#include <fmt/format.h>

#include <cstring>
#include <optional>
#include <string>

#include "engine/io/read_file.h"

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Put together byte by byte, so neither the machine's byte order nor the pointer's alignment
// matters: bytes 44 AC give 0xAC44, which is 44100.
std::uint16_t U16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t U32(const std::uint8_t* p) {
    // The casts come before the shifts because a byte of 0x80 or more shifted by 24 does not fit
    // an int.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
bool Is(const std::uint8_t* p, const char (&id)[5]) {
    return std::memcmp(p, id, 4) == 0;
}
// Chunk ids are four printable letters in a good file; anything else is shown as hex.
std::string ChunkName(const std::uint8_t* p) {
    for (int i = 0; i < 4; ++i)
        if (p[i] < 0x20 || p[i] > 0x7E) return fmt::format("0x{:08x}", U32(p));
    return std::string(reinterpret_cast<const char*>(p), 4);
}

struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int blockAlign = 0;
    int bits = 0;
};

}  // namespace

Result<PcmSound, LoadError> DecodeWav(std::span<const std::uint8_t> bytes, std::string_view name) {
    auto fail = [&](std::string_view what) { return LoadError{fmt::format("{}: {}", name, what)}; };
    if (bytes.size() < 12) return fail("not a WAV file (too short for a RIFF header)");
    if (!Is(bytes.data(), "RIFF")) return fail("not a WAV file (no RIFF header)");
    if (!Is(bytes.data() + 8, "WAVE")) return fail("not a WAV file (RIFF but not WAVE)");

    std::optional<Format> format;
    std::span<const std::uint8_t> data;
    bool haveData = false;
    // Offset of the next chunk header. It is never past the end when the loop tests it, so the
    // unsigned subtraction there cannot wrap.
    size_t at = 12;
    // The RIFF size field is often wrong in the wild; the chunks and the real length decide.
    while (bytes.size() - at >= 8) {
        const std::uint8_t* header = bytes.data() + at;
        const std::uint32_t size = U32(header + 4);
        const size_t left = bytes.size() - at - 8;
        if (size > left) {
            return fail(fmt::format("truncated ({} chunk says {} bytes, {} are left)",
                                    ChunkName(header), size, left));
        }
        const std::uint8_t* body = header + 8;
        if (Is(header, "fmt ")) {
            if (size < 16) return fail(fmt::format("truncated (fmt chunk of {} bytes)", size));
            Format f;
            f.tag = U16(body);
            f.channels = U16(body + 2);
            // The mask keeps the value within the range of a non-negative int.
            f.sampleRate = static_cast<int>(U32(body + 4) & 0x7FFFFFFF);
            f.blockAlign = U16(body + 12);
            f.bits = U16(body + 14);
            // The extensible layout holds the actual format code in the first two bytes of its
            // sub-format, at offset 24. A chunk too short for that keeps the tag 0xFFFE and is
            // turned away below as unsupported.
            if (f.tag == kFormatExtensible && size >= 40) f.tag = U16(body + 24);  // sub-format
            // A later fmt chunk replaces an earlier one, whereas the first data chunk is the one
            // that counts.
            format = f;
        } else if (Is(header, "data") && !haveData) {
            data = std::span(body, size);
            haveData = true;
        }
        at += 8 + size + (size & 1);   // chunks are padded to even length
        if (at > bytes.size()) break;  // a missing pad byte after the last chunk is harmless
    }

    if (!format) return fail("not a WAV file (no fmt chunk)");
    const Format& f = *format;
    if (f.tag != kFormatPcm)
        return fail(fmt::format("unsupported WAV format (format {}, only PCM is read)", f.tag));
    if (f.bits != 8 && f.bits != 16)
        return fail(fmt::format("unsupported WAV format ({} bits, only 8 and 16)", f.bits));
    if (f.channels != 1 && f.channels != 2)
        return fail(fmt::format("unsupported WAV format ({} channels, only 1 and 2)", f.channels));
    if (f.sampleRate <= 0) return fail("not a WAV file (sample rate 0)");
    // For 16-bit stereo this must be 2 * 16 / 8 = 4. Past this check the block size is at least 1,
    // so the remainder below never divides by zero.
    if (f.blockAlign != f.channels * f.bits / 8) {
        return fail(fmt::format("not a WAV file (block size {} for {} channels of {} bits)",
                                f.blockAlign, f.channels, f.bits));
    }
    if (!haveData) return fail("not a WAV file (no data chunk)");
    // A data chunk of 0 bytes passes and gives a sound without samples.
    if (data.size() % static_cast<size_t>(f.blockAlign) != 0) {
        return fail(fmt::format("truncated (data of {} bytes ends inside a frame of {})",
                                data.size(), f.blockAlign));
    }

    PcmSound sound;
    sound.sampleRate = f.sampleRate;
    sound.channels = f.channels;
    if (f.bits == 8) {
        sound.samples.reserve(data.size());
        // 8-bit samples are unsigned with silence at 128: 128 becomes 0, 0 becomes -32768 and 255
        // becomes 32512.
        for (std::uint8_t b : data)
            sound.samples.push_back(static_cast<std::int16_t>((static_cast<int>(b) - 128) * 256));
    } else {
        sound.samples.reserve(data.size() / 2);
        for (size_t i = 0; i + 1 < data.size(); i += 2)
            sound.samples.push_back(static_cast<std::int16_t>(U16(data.data() + i)));
    }
    return sound;
}

Result<PcmSound, LoadError> ReadWav(const std::filesystem::path& file) {
    Result<std::string, LoadError> bytes = ReadWholeFile(file);
    if (!bytes) return bytes.Error();
    return DecodeWav(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()),
                     file.string());
}

}  // namespace engine
