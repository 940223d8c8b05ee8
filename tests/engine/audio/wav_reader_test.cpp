/*
 * Builds WAV files byte by byte in memory and checks what DecodeWav makes of them, either the
 * samples or the exact error text. The helpers nest: Put and PutId append fields, Fmt and
 * Samples16 make chunk bodies, Chunk adds an id and size, and Riff wraps the chunks in the outer
 * header. None of them validates its input, so the same helpers also produce the broken files. The
 * last test goes through ReadWav and real files.
 */
#include "engine/audio/wav_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low size bytes of v, lowest first, as WAV wants: 22050 (0x5622) in 4 bytes becomes
// 22 56 00 00.
void Put(Bytes& b, std::uint32_t v, int size) {
    for (int i = 0; i < size; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// Reads exactly four characters, so a shorter id needs its trailing space, as in "fmt ".
void PutId(Bytes& b, const char* id) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(id[i]));
}
// The size field counts the body alone. An odd body gets a zero byte after it that is not counted:
// 3 bytes give size 3 but a chunk of 12 bytes. Passing pad = false leaves that byte out.
Bytes Chunk(const char* id, const Bytes& body, bool pad = true) {
    Bytes b;
    PutId(b, id);
    Put(b, static_cast<std::uint32_t>(body.size()), 4);
    b.insert(b.end(), body.begin(), body.end());
    if (pad && body.size() % 2) b.push_back(0);
    return b;
}
// A negative blockAlign is replaced by the right value, such as 2 × 16 / 8 = 4 for 16-bit stereo.
// Any other value is written as given, which lets a test make a header that contradicts itself.
Bytes Fmt(int tag, int channels, int rate, int bits, int blockAlign = -1) {
    Bytes b;
    if (blockAlign < 0) blockAlign = channels * bits / 8;
    Put(b, static_cast<std::uint32_t>(tag), 2);
    Put(b, static_cast<std::uint32_t>(channels), 2);
    Put(b, static_cast<std::uint32_t>(rate), 4);
    Put(b, static_cast<std::uint32_t>(rate * blockAlign), 4);
    Put(b, static_cast<std::uint32_t>(blockAlign), 2);
    Put(b, static_cast<std::uint32_t>(bits), 2);
    return b;
}
// The outer size counts "WAVE" and all chunks, but not the 8 bytes of id and size before them.
Bytes Riff(const std::vector<Bytes>& chunks) {
    Bytes body;
    PutId(body, "WAVE");
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    Bytes b;
    PutId(b, "RIFF");
    Put(b, static_cast<std::uint32_t>(body.size()), 4);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}
Bytes Samples16(std::initializer_list<int> values) {
    Bytes b;
    // Going through uint16_t keeps the two's complement bits, so -1 is stored as FF FF.
    for (int v : values) Put(b, static_cast<std::uint32_t>(static_cast<std::uint16_t>(v)), 2);
    return b;
}

TEST(WavReaderTest, Reads16BitMono) {
    const Bytes wav = Riff(
        {Chunk("fmt ", Fmt(1, 1, 22050, 16)), Chunk("data", Samples16({0, 1, -1, 32767, -32768}))});
    auto sound = DecodeWav(wav, "beep.wav");
    ASSERT_TRUE(sound.Ok()) << sound.Error().message;
    EXPECT_EQ(sound->sampleRate, 22050);
    EXPECT_EQ(sound->channels, 1);
    EXPECT_EQ(sound->samples, (std::vector<std::int16_t>{0, 1, -1, 32767, -32768}));
}

TEST(WavReaderTest, Widens8BitStereoAroundTheMiddle) {
    const Bytes wav = Riff({Chunk("fmt ", Fmt(1, 2, 8000, 8)), Chunk("data", {128, 0, 255, 129})});
    auto sound = DecodeWav(wav, "old.wav");
    ASSERT_TRUE(sound.Ok()) << sound.Error().message;
    EXPECT_EQ(sound->channels, 2);
    EXPECT_EQ(sound->frameCount(), 2u);
    // 8-bit samples are unsigned with silence at 128, so each becomes (v - 128) × 256: 0 gives
    // -32768, 255 gives 32512 and 129 gives 256.
    EXPECT_EQ(sound->samples, (std::vector<std::int16_t>{0, -32768, 32512, 256}));
}

TEST(WavReaderTest, SkipsOtherChunksWithTheirPaddingAndReadsExtensiblePcm) {
    // 0xFFFE marks the extensible format, where the real format is in the first two bytes of the
    // sub-format GUID. The extension is 2 + 4 + 16 = 22 bytes, which is the size written first.
    Bytes fmt = Fmt(0xFFFE, 1, 44100, 16);
    Put(fmt, 22, 2);  // extension size
    Put(fmt, 16, 2);  // valid bits
    Put(fmt, 4, 4);   // channel mask
    Put(fmt, 1, 2);   // sub-format: PCM, then the rest of its GUID
    fmt.insert(fmt.end(), 14, 0);
    // The LIST body is 3 bytes long, so a pad byte follows. A reader that forgot it would look for
    // "fmt " one byte too early.
    const Bytes wav = Riff({Chunk("LIST", {'a', 'b', 'c'}), Chunk("fmt ", fmt),
                            Chunk("fact", {1, 0, 0, 0}), Chunk("data", Samples16({7, 8}))});
    auto sound = DecodeWav(wav, "ext.wav");
    ASSERT_TRUE(sound.Ok()) << sound.Error().message;
    EXPECT_EQ(sound->samples, (std::vector<std::int16_t>{7, 8}));
}

TEST(WavReaderTest, BrokenFilesAreRefusedWithTheNameAndTheReason) {
    const Bytes goodFmt = Chunk("fmt ", Fmt(1, 1, 8000, 16));
    Bytes truncatedData = Riff({goodFmt, Chunk("data", Samples16({1, 2, 3, 4}))});
    // The chunk still claims 8 bytes, but only 5 of them remain.
    truncatedData.resize(truncatedData.size() - 3);
    struct Case {
        const char* what;
        Bytes bytes;
        std::string message;
    };
    // Each file is meant to fail for one reason. The garbage is 40 bytes, long enough to pass the
    // length check, and the 6 data bytes of the block size case fill whole frames of 3. The short
    // fmt case has no data chunk either, so the fmt chunk must be judged first.
    const Case cases[] = {
        {"empty", {}, "s.wav: not a WAV file (too short for a RIFF header)"},
        {"garbage", Bytes(40, 'x'), "s.wav: not a WAV file (no RIFF header)"},
        {"not wave",
         [] {
             Bytes b = Riff({});
             // Byte 8 is the first letter of "WAVE", after the 4-byte id and 4-byte size.
             b[8] = 'A';
             return b;
         }(),
         "s.wav: not a WAV file (RIFF but not WAVE)"},
        {"no fmt", Riff({Chunk("data", Samples16({1}))}), "s.wav: not a WAV file (no fmt chunk)"},
        {"no data", Riff({goodFmt}), "s.wav: not a WAV file (no data chunk)"},
        {"cut data", truncatedData, "s.wav: truncated (data chunk says 8 bytes, 5 are left)"},
        {"cut frame", Riff({goodFmt, Chunk("data", {1, 2, 3})}),
         "s.wav: truncated (data of 3 bytes ends inside a frame of 2)"},
        {"short fmt", Riff({Chunk("fmt ", Bytes(10, 0))}),
         "s.wav: truncated (fmt chunk of 10 bytes)"},
        {"float", Riff({Chunk("fmt ", Fmt(3, 1, 8000, 32)), Chunk("data", Bytes(4, 0))}),
         "s.wav: unsupported WAV format (format 3, only PCM is read)"},
        {"24 bits", Riff({Chunk("fmt ", Fmt(1, 1, 8000, 24)), Chunk("data", Bytes(3, 0))}),
         "s.wav: unsupported WAV format (24 bits, only 8 and 16)"},
        {"surround", Riff({Chunk("fmt ", Fmt(1, 6, 8000, 16)), Chunk("data", Bytes(12, 0))}),
         "s.wav: unsupported WAV format (6 channels, only 1 and 2)"},
        {"rate 0", Riff({Chunk("fmt ", Fmt(1, 1, 0, 16)), Chunk("data", Bytes(2, 0))}),
         "s.wav: not a WAV file (sample rate 0)"},
        {"block size", Riff({Chunk("fmt ", Fmt(1, 2, 8000, 16, 3)), Chunk("data", Bytes(6, 0))}),
         "s.wav: not a WAV file (block size 3 for 2 channels of 16 bits)"},
    };
    for (const Case& c : cases) {
        auto sound = DecodeWav(c.bytes, "s.wav");
        ASSERT_FALSE(sound.Ok()) << c.what;
        EXPECT_EQ(sound.Error().message, c.message) << c.what;
    }
}

TEST(WavReaderTest, AMissingPadByteAfterTheLastChunkIsHarmless) {
    // The file ends right after the third data byte, without the pad byte an odd chunk should
    // have.
    const Bytes wav = Riff({Chunk("fmt ", Fmt(1, 1, 8000, 8)), Chunk("data", {1, 2, 3}, false)});
    auto sound = DecodeWav(wav, "odd.wav");
    ASSERT_TRUE(sound.Ok()) << sound.Error().message;
    EXPECT_EQ(sound->samples.size(), 3u);
}

TEST(WavReaderTest, FileErrorsNameTheFile) {
    testing::ScratchDir scratch;
    // Long enough for a RIFF header, but bytes 8 to 11 are " not" instead of "WAVE".
    const auto garbage = scratch.Write("sounds/hit.wav", "RIFF but nothing else");
    auto broken = ReadWav(garbage);
    ASSERT_FALSE(broken.Ok());
    EXPECT_EQ(broken.Error().message, garbage.string() + ": not a WAV file (RIFF but not WAVE)");
    auto missing = ReadWav(scratch.Path() / "none.wav");
    ASSERT_FALSE(missing.Ok());
    // Only the name is required here; the wording of the reason is left open.
    EXPECT_NE(missing.Error().message.find("none.wav"), std::string::npos);
}

}  // namespace
}  // namespace engine
