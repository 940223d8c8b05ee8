/*
 * Checks the WAV writer from three sides: written files are read back with the project's own
 * reader, the header bytes are compared with fixed values, and bad sounds or paths must give
 * errors that begin with the target path. The byte check matters because a mistake shared by
 * writer and reader would survive the round trip.
 */
#include "engine/audio/wav_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "engine/audio/wav_reader.h"
#include "tests/support/scratch_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Makes 300 frames of a tone whose pitch rises, since the phase grows with the square of i. The
// factor 1.2 takes the peaks past full scale, so ToPcm16 has to clamp them and the extreme sample
// values get written too.
PcmSound Chirp(int channels, int rate) {
    PcmSound s;
    s.channels = channels;
    s.sampleRate = rate;
    std::vector<float> floats;
    for (int i = 0; i < 300 * channels; ++i)
        floats.push_back(std::sin(0.01f * static_cast<float>(i * i)) * 1.2f);  // some clip
    s.samples = ToPcm16(floats);
    return s;
}

TEST(WavWriterTest, WrittenFilesReadBackSampleForSample) {
    testing::ScratchDir scratch;
    for (int channels : {1, 2}) {
        const PcmSound sound = Chirp(channels, channels == 1 ? 22050 : 44100);
        const fs::path file =
            scratch.Path() / "gen" / ("chirp" + std::to_string(channels) + ".wav");
        auto written = WriteWav(sound, file);
        ASSERT_TRUE(written.Ok()) << written.Error().message;
        // A successful write must leave no file with the .partial suffix beside the target.
        EXPECT_FALSE(fs::exists(fs::path(file.string() + ".partial")));
        auto read = ReadWav(file);
        ASSERT_TRUE(read.Ok()) << read.Error().message;
        EXPECT_EQ(read->channels, sound.channels);
        EXPECT_EQ(read->sampleRate, sound.sampleRate);
        EXPECT_EQ(read->samples, sound.samples);
    }
}

TEST(WavWriterTest, HeaderIsTheCanonicalFortyFourBytes) {
    PcmSound s;
    s.channels = 2;
    s.sampleRate = 8000;
    s.samples = {1, -2};
    const std::vector<std::uint8_t> b = EncodeWav(s);
    // 44 header bytes plus two samples of 2 bytes each.
    ASSERT_EQ(b.size(), 48u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    // 48 bytes less the 8 of the RIFF id and this size field.
    EXPECT_EQ(b[4], 40);  // everything after the size field
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    // 8000 frames × 2 channels × 2 bytes = 32000, put together from its low bytes.
    EXPECT_EQ(b[28] | b[29] << 8 | b[30] << 16, 32000);  // bytes per second
    EXPECT_EQ(b[32], 4);                                 // bytes per frame
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    EXPECT_EQ(b[46], 0xFE);  // -2, little-endian
    EXPECT_EQ(b[47], 0xFF);
}

TEST(WavWriterTest, ACutOffFileGivesAnErrorNamingIt) {
    testing::ScratchDir scratch;
    const fs::path file = scratch.Path() / "cut.wav";
    std::vector<std::uint8_t> bytes = EncodeWav(Chirp(1, 8000));
    // 300 mono samples make 44 + 600 = 644 bytes. Half of that, 322, keeps the header whole, so
    // the cut falls inside the data.
    bytes.resize(bytes.size() / 2);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is read.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    auto read = ReadWav(file);
    ASSERT_FALSE(read.Ok());
    // rfind from position 0 that returns 0 means "starts with".
    EXPECT_EQ(read.Error().message.rfind(file.string() + ": truncated", 0), 0u)
        << read.Error().message;
}

TEST(WavWriterTest, UnplayableSoundsAndUnwritablePlacesAreRefusedByName) {
    testing::ScratchDir scratch;
    PcmSound surround;
    surround.channels = 6;
    const fs::path target = scratch.Path() / "six.wav";
    auto refused = WriteWav(surround, target);
    ASSERT_FALSE(refused.Ok());
    EXPECT_EQ(refused.Error().message,
              target.string() + ": cannot write this sound (6 channels (only mono and stereo))");
    EXPECT_FALSE(fs::exists(target));
    // EncodeWav has no error to return, so it answers a refused sound with no bytes.
    EXPECT_TRUE(EncodeWav(surround).empty());

    // A regular file standing where a folder is needed, so nothing can be created beneath it.
    const fs::path blocker = scratch.Write("file", "x");
    auto blocked = WriteWav(Chirp(1, 8000), blocker / "under.wav");
    ASSERT_FALSE(blocked.Ok());
    EXPECT_EQ(blocked.Error().message.rfind((blocker / "under.wav").string() + ": ", 0), 0u)
        << blocked.Error().message;
}

}  // namespace
}  // namespace engine
