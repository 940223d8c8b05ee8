// Every committed fuzzing input goes through its entry point in the normal build too, so a
// regression shows in every test run and not only in a fuzzing build.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/read_file.h"
#include "tests/fuzz/fuzz_entries.h"

namespace {

namespace fs = std::filesystem;

// One parameter of the suite: a corpus folder and the function that gets each file in it. A new
// entry point needs a line in the list below and a folder with at least one input.
struct Harness {
    const char* name;  // its folder under tests/fuzz/corpus
    std::string (*entry)(const std::uint8_t*, std::size_t);
};

class CorpusReplayTest : public ::testing::TestWithParam<Harness> {};

TEST_P(CorpusReplayTest, EveryInputPassesItsChecks) {
    const fs::path folder = fs::path(CLEAVE_SOURCE_DIR) / "tests/fuzz/corpus" / GetParam().name;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // A directory_iterator has no set order; sorting makes the order of failures repeatable.
    std::sort(files.begin(), files.end());
    // An empty folder would otherwise pass without checking anything.
    ASSERT_FALSE(files.empty()) << "no inputs in " << folder;
    for (const fs::path& file : files) {
        auto bytes = engine::ReadWholeFile(file);
        // An unreadable file ends this harness's test, while a finding below is only recorded, so
        // the remaining files still run.
        ASSERT_TRUE(bytes) << bytes.Error().message;
        const std::string problem =
            GetParam().entry(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
        EXPECT_EQ(problem, "") << file.filename();
    }
}

// The lambda makes the folder name the end of the test's name. GoogleTest accepts only letters,
// digits and underscores there and needs each name to be unique.
INSTANTIATE_TEST_SUITE_P(Harnesses, CorpusReplayTest,
                         ::testing::Values(Harness{"save_stream", fuzz::SaveStream},
                                           Harness{"data_assets", fuzz::DataAssets},
                                           Harness{"number_format", fuzz::NumberTexts},
                                           Harness{"store_file", fuzz::StoreFile},
                                           Harness{"png_image", fuzz::PngImage},
                                           Harness{"wav_sound", fuzz::WavSound},
                                           Harness{"ttf_font", fuzz::TrueTypeFont},
                                           Harness{"input_script", fuzz::InputScriptText},
                                           Harness{"command_line", fuzz::CommandLine}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
