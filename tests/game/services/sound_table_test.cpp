/*
 * These tests load the sound table from JSON, resolving each clip path against the asset root. One
 * test reads the shipped table; the others write a small one into a scratch folder and point the
 * asset root there first. A loaded table holds a list of entries, which may repeat a sound, plus
 * optional music; applying it to a dictionary turns that list into one value per sound. The
 * parameterised suite at the end feeds in faulty tables and checks that the error names the file
 * and the culprit.
 */
#include "game/services/sound_table.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/io/paths.h"
#include "tests/support/game_fixture.h"
#include "tests/support/scratch_dir.h"

namespace {

class SoundTableTest : public GameFixture {
protected:
    // A table file written into a scratch asset folder that holds one real clip.
    std::string Write(const std::string& json) {
        std::filesystem::create_directories(dir.Path() / "data");
        std::filesystem::create_directories(dir.Path() / "sounds");
        // Overwriting is needed because a test may call Write twice on the same folder, as the
        // music test does.
        std::filesystem::copy_file(CLEAVE_SOURCE_DIR "/assets/sounds/buy.wav",
                                   dir.Path() / "sounds/buy.wav",
                                   std::filesystem::copy_options::overwrite_existing);
        // Both streams are temporaries that close at the end of their statement, so the contents
        // are on disk before the table is loaded.
        std::ofstream(dir.Path() / "sounds/broken.wav") << "not a wave";
        std::ofstream(dir.Path() / "data/Sounds.json") << json;
        // From here on relative paths resolve inside the scratch folder, which is why the returned
        // path has no folder prefix.
        engine::Paths::SetAssetRoot(dir.Path());
        return "data/Sounds.json";
    }
    // The asset root is shared by the whole process, so it is put back for the tests that read
    // shipped assets.
    ~SoundTableTest() override { engine::Paths::SetAssetRoot(CLEAVE_SOURCE_DIR "/assets"); }
    engine::testing::ScratchDir dir;
};

TEST_F(SoundTableTest, TheShippedTableHasAClipForEverySound) {
    auto table = SoundTableAsset::Load();
    ASSERT_TRUE(table) << table.Error().message;
    std::set<int> sounds;
    for (const auto& e : table->entries) {
        sounds.insert(static_cast<int>(e.sound));
        ASSERT_NE(e.clip, nullptr) << e.clipFile;
        EXPECT_GT(e.clip->length(), 0.01f) << e.clipFile;
        EXPECT_LT(e.clip->length(), 1.5f) << e.clipFile;
        EXPECT_GT(e.volume, 0.f);
        EXPECT_LE(e.volume, 1.f);
    }
    // Together the three checks prove full coverage: as many distinct numbers as there are names,
    // starting at 0 and ending at the count minus one, leave no gap. Three names, for example,
    // would need exactly 0, 1 and 2.
    EXPECT_EQ(sounds.size(), kSoundNames.size());
    EXPECT_EQ(*sounds.begin(), 0);
    EXPECT_EQ(*sounds.rbegin(), static_cast<int>(kSoundNames.size()) - 1);
    // The music is a loop of several bars, quieter than the effects over it.
    ASSERT_TRUE(table->music);
    ASSERT_NE(table->music->clip, nullptr);
    EXPECT_GT(table->music->clip->length(), 8.f);
    EXPECT_LT(table->music->volume, 0.5f);
}

TEST_F(SoundTableTest, TheMusicIsOptionalAndReadLikeAnEffect) {
    auto without = SoundTableAsset::Load(Write(R"({"SoundEffects": {
        "keyData": ["Buy"], "valueData": [{"AudioClip": "sounds/buy.wav"}]}})"));
    ASSERT_TRUE(without) << without.Error().message;
    EXPECT_FALSE(without->music);
    auto with = SoundTableAsset::Load(Write(R"({"SoundEffects": {
        "keyData": ["Buy"], "valueData": [{"AudioClip": "sounds/buy.wav"}]},
        "Music": {"AudioClip": "sounds/buy.wav", "Volume": 0.25}})"));
    ASSERT_TRUE(with) << with.Error().message;
    ASSERT_TRUE(with->music);
    // The clip is named after its file without folder or extension.
    EXPECT_EQ(with->music->clip->name(), "buy");
    EXPECT_FLOAT_EQ(with->music->volume, 0.25f);
    // The music is kept apart and does not add to the list of effects.
    EXPECT_EQ(with->entries.size(), 1u);
}

TEST_F(SoundTableTest, AppliedAsADictionaryTheLaterDuplicateWins) {
    auto table = SoundTableAsset::Load(Write(R"({"SoundEffects": {
        "keyData": ["Buy", "Upgrade", "Buy"],
        "valueData": [{"AudioClip": "sounds/buy.wav", "Volume": 0.2},
                      {"AudioClip": "sounds/buy.wav"},
                      {"AudioClip": "sounds/buy.wav", "Volume": 0.9}]}})"));
    ASSERT_TRUE(table) << table.Error().message;
    DictionarySounds sounds;
    // This entry is there to be lost: applying a table replaces the dictionary's contents instead
    // of merging into them.
    sounds.Add(eSounds::Shoot, SoundData{});
    table->ApplyTo(sounds);
    // Three entries collapse to two keys, as the second Buy overwrites the first and its 0.2 gives
    // way to 0.9.
    EXPECT_EQ(sounds.size(), 2u);
    EXPECT_FALSE(sounds.ContainsKey(eSounds::Shoot));
    EXPECT_FLOAT_EQ(sounds.Find(eSounds::Buy)->Volume, 0.9f);
    EXPECT_FLOAT_EQ(sounds.Find(eSounds::Upgrade)->Volume, 0.5f);  // the default
    EXPECT_EQ(sounds.Find(eSounds::Upgrade)->AudioClip->name(), "buy");
}

struct BadTable {
    // It becomes the suffix of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* name;
    const char* json;
    // A fragment the error message must contain, next to the file name.
    const char* mentions;
};

class SoundTableFaultTest : public SoundTableTest,
                            public ::testing::WithParamInterface<BadTable> {};

TEST_P(SoundTableFaultTest, FaultsNameTheFileAndTheField) {
    auto table = SoundTableAsset::Load(Write(GetParam().json));
    ASSERT_FALSE(table);
    const std::string& message = table.Error().message;
    EXPECT_NE(message.find("Sounds.json"), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().mentions), std::string::npos) << message;
}

// The rows cover unknown keys, clips that are absent or unreadable, a volume out of range, unequal
// lists, a path leaving the asset folder and a missing table. The last two leave the effects empty
// so that only the music can be at fault.
INSTANTIATE_TEST_SUITE_P(
    Faults, SoundTableFaultTest,
    ::testing::Values(
        BadTable{
            "UnknownSound",
            R"({"SoundEffects": {"keyData": ["Boom"], "valueData": [{"AudioClip": "sounds/buy.wav"}]}})",
            "Boom"},
        BadTable{
            "MissingClip",
            R"({"SoundEffects": {"keyData": ["Buy"], "valueData": [{"AudioClip": "sounds/gone.wav"}]}})",
            "gone.wav"},
        BadTable{
            "BrokenClip",
            R"({"SoundEffects": {"keyData": ["Buy"], "valueData": [{"AudioClip": "sounds/broken.wav"}]}})",
            "broken.wav"},
        BadTable{
            "LoudVolume",
            R"({"SoundEffects": {"keyData": ["Buy"], "valueData": [{"AudioClip": "sounds/buy.wav", "Volume": 3}]}})",
            "Volume"},
        BadTable{
            "ListsOfTwoLengths",
            R"({"SoundEffects": {"keyData": ["Buy", "Shoot"], "valueData": [{"AudioClip": "sounds/buy.wav"}]}})",
            "valueData"},
        BadTable{
            "EscapingPath",
            R"({"SoundEffects": {"keyData": ["Buy"], "valueData": [{"AudioClip": "../../etc/passwd"}]}})",
            "AudioClip"},
        BadTable{"NoTable", R"({"Sounds": {}})", "SoundEffects"},
        BadTable{
            "MissingMusic",
            R"({"SoundEffects": {"keyData": [], "valueData": []}, "Music": {"AudioClip": "sounds/gone.wav"}})",
            "gone.wav"},
        BadTable{
            "MisspeltMusicField",
            R"({"SoundEffects": {"keyData": [], "valueData": []}, "Music": {"AudioClip": "sounds/buy.wav", "Volum": 1}})",
            "Volum"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
