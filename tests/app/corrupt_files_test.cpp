// The real program against damaged files, each in a copy of the assets and a data folder of its
// own. A broken data asset stops start-up with status 2 and one line naming the file and the
// field; a missing or broken picture is logged and drawn without; nothing crashes and nothing
// already stored is lost. (Damaged stores and data folders: store_session_test.cpp.)
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs/open_preference_store.h"
#include "tests/app/program_runner.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

using Outcome = engine::testing::ProgramRun;

// An unreadable or missing file comes back as an empty string, so two reads of a store that is
// missing both times would compare equal. The test that relies on this therefore also reads the
// stored level.
std::string Slurp(const fs::path& file) {
    return engine::testing::ProgramRunner::Slurp(file);
}

// Bytes that are neither a picture nor a sound, from a generator with a fixed seed: every run and
// every machine gets the same file, so a failure can be repeated.
std::string Garbage(size_t size) {
    std::string bytes(size, '\0');
    unsigned state = 12345;
    // The unsigned arithmetic wraps by definition. The shift takes bits 16 to 23 of the state,
    // because the low bits of such a generator repeat after a few steps; the first byte comes out
    // as 0xDC.
    for (char& b : bytes) b = static_cast<char>((state = state * 1103515245u + 12345u) >> 16);
    return bytes;
}

// A store holding a value, closed, as a player's earlier runs leave it.
void StoreWithProgress(const fs::path& dataDir) {
    auto opened = engine::OpenPreferenceStore(dataDir);
    for (int i = 0; i < 300; ++i) opened.store->SetString("note" + std::to_string(i), "x");
    // StoredPlayerLevel falls back to 1 when there is no value, so 4 tells a store that survived
    // from one that was lost or begun anew.
    opened.store->SetInt("PlayerLvl", 4);
    opened.store->Save();
}

// googletest builds a new fixture for each test and each parameter, so damage done to one copy of
// the assets reaches neither the source tree nor another case.
class CorruptFilesTest : public ::testing::Test {
protected:
    CorruptFilesTest() {
        // The members are initialised before this body runs, so `assets` already names its place
        // in the scratch folder. `data` is only a path at this point; nothing creates it here.
        fs::copy(CLEAVE_SOURCE_DIR "/assets", assets, fs::copy_options::recursive);
    }

    // Runs the built program headless for `frames` frames on the copied assets.
    Outcome Cleave(int frames = 3) {
        // The frame count is what ends a healthy run. One that hangs is ended by the runner's
        // `timeout`, whose status 124 matches neither the 0 nor the 2 that the tests expect. The
        // quotes keep the path one word for the shell.
        return runner.Run("--headless --frames " + std::to_string(frames) + " --data-dir '" +
                          data.string() + "'");
    }

    // Opens the store in the test's own process, so call it only after the program has ended. The
    // status must be Persistent: a store that opened in some other state would not show what is on
    // disk. The check is an EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    int StoredPlayerLevel() {
        auto opened = engine::OpenPreferenceStore(data);
        EXPECT_EQ(opened.status, engine::PrefsStoreStatus::Persistent) << opened.problem;
        return opened.store->GetInt("PlayerLvl", 1);
    }

    // Permissions do not stop the superuser: a root run starts the program as nobody, whose
    // data folder must then be one it may write.
    bool RunWithoutPrivileges() {
        // The runner opens only the scratch root and its state folder to the other user. The data
        // folder made here belongs to root, so it needs its own permissions, or the run could fail
        // over the store instead of the fault under test. For an ordinary user the runner returns
        // true at once and the folder is still made.
        if (!runner.RunWithoutPrivileges()) return false;
        fs::create_directories(data);
        fs::permissions(data, fs::perms::all);
        return true;
    }

    // Keep this order: members are initialised as declared, the two paths are built from `dir`,
    // and the runner takes its copies from both.
    engine::testing::ScratchDir dir;
    const fs::path assets = dir.Path() / "assets";
    const fs::path data = dir.Path() / "data";
    engine::testing::ProgramRunner runner{dir.Path(), assets};
};

// ---- data assets: status 2 and one line

using Spoil = std::function<void(const fs::path& assets)>;

// Changes one member of a shipped data asset; no value removes it.
Spoil Edit(const char* file, const char* pointer, std::optional<nlohmann::json> value) {
    // Captures by value, because the edit is described when the tests are registered and carried
    // out much later, inside the test. The two `const char*` must therefore point to string
    // literals, which live as long as the program.
    return [=](const fs::path& assets) {
        const fs::path path = assets / "data" / file;
        nlohmann::json doc = nlohmann::json::parse(Slurp(path));
        const nlohmann::json::json_pointer at(pointer);
        if (value) {
            // Indexing with a pointer to a member that does not exist creates it. The
            // MisspeltField case depends on this to add `TypeLod` beside the real fields.
            doc[at] = *value;
        } else {
            // Erasing goes through the parent: for /CharacterSettings/FireRate it removes the key
            // FireRate from CharacterSettings. Erasing by key throws on an array, so only a member
            // of an object can be removed this way.
            doc[at.parent_pointer()].erase(at.back());
        }
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the program starts. The old text was read in full above, before this truncates
        // it.
        std::ofstream(path, std::ios::trunc) << doc.dump(2);
    };
}
// Unlike Edit, the path is relative to the assets folder, not to its data folder. Zero bytes
// inside `bytes` are written too, since the string carries its length, and an empty string leaves
// an empty file.
Spoil Write(const char* file, std::string bytes) {
    return [=](const fs::path& assets) {
        std::ofstream(assets / file, std::ios::binary | std::ios::trunc) << bytes;
    };
}
// fs::remove does not fail on a name that is not there, so a wrong name would leave the assets
// whole and the case would spoil nothing.
Spoil Remove(const char* file) {
    return [=](const fs::path& assets) { fs::remove(assets / file); };
}

struct AssetFault {
    // Becomes part of the test's name, so it must be unique in its list and hold only letters,
    // digits and underscores.
    const char* name;
    Spoil spoil;
    const char* file;      // under the assets, named at the start of the line
    const char* mentions;  // what follows it
};

class BrokenDataAssetTest : public CorruptFilesTest,
                            public ::testing::WithParamInterface<AssetFault> {};

TEST_P(BrokenDataAssetTest, StopsStartUpWithOneLineAndKeepsTheStore) {
    StoreWithProgress(data);
    // Taken after StoreWithProgress has returned and its store is closed, so these are the
    // finished bytes on disk.
    const std::string storeBefore = Slurp(data / engine::kPrefsFileName);
    GetParam().spoil(assets);

    Outcome o = Cleave();
    EXPECT_EQ(o.status, 2);
    const std::string expected = "cleave: " + (assets / GetParam().file).string() + ": ";
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the output begins with `expected`.
    EXPECT_EQ(o.errors.rfind(expected, 0), 0u) << o.errors;
    EXPECT_NE(o.errors.find(GetParam().mentions), std::string::npos) << o.errors;
    // The next check needs this one: on an empty string size() - 1 wraps to npos, which is also
    // what find returns, and "one line only" would pass with no line at all.
    ASSERT_FALSE(o.errors.empty());
    EXPECT_EQ(o.errors.find('\n'), o.errors.size() - 1) << "one line only: " << o.errors;
    // Compared before StoredPlayerLevel opens the store, so that whatever opening does to the file
    // cannot blur the result.
    EXPECT_EQ(Slurp(data / engine::kPrefsFileName), storeBefore);
    EXPECT_EQ(StoredPlayerLevel(), 4);
}

// `file` is the asset the message must name, which is not always the one spoiled: removing
// dirt_top.png is reported against ItemsData.json, the file that refers to it. `mentions` need
// only occur in the line, so BrokenSound gives the field alone and leaves the reason open.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenDataAssetTest,
    ::testing::Values(
        AssetFault{"NotJson", Write("data/GameConfig.json", "GameSettings = 3"),
                   "data/GameConfig.json", "line 1, column 1: syntax error"},
        AssetFault{"EmptyFile", Write("data/ItemsData.json", ""), "data/ItemsData.json",
                   "line 1, column 1: syntax error"},
        AssetFault{"MissingFile", Remove("data/WeaponData.json"), "data/WeaponData.json",
                   "not found"},
        AssetFault{"MissingField",
                   Edit("GameConfig.json", "/CharacterSettings/FireRate", std::nullopt),
                   "data/GameConfig.json", "CharacterSettings.FireRate: missing"},
        AssetFault{"WrongKind", Edit("ItemsData.json", "/Items/0/BlockHealth", "ten"),
                   "data/ItemsData.json",
                   "Items[0].BlockHealth: expected an integer of at least 1, found \"ten\""},
        AssetFault{"OutOfRange", Edit("AxeFlight.json", "/m_Speed", 500), "data/AxeFlight.json",
                   "m_Speed: expected a number from 0.01 to 60, found 500"},
        AssetFault{"UnknownEnumName", Edit("ResourcesData.json", "/Ressources/1/name", "Coins"),
                   "data/ResourcesData.json", "Ressources[1].name: expected one of"},
        AssetFault{"MisspeltField", Edit("Pools.json", "/TypeLod", "DontDestroy"),
                   "data/Pools.json", "TypeLod: unknown field"},
        AssetFault{"MissingPicture", Remove("textures/blocks/dirt_top.png"), "data/ItemsData.json",
                   "Items[0].TopSprite: file \"textures/blocks/dirt_top.png\" not found"},
        AssetFault{"MissingSound", Remove("sounds/left_step.wav"), "data/Sounds.json",
                   "SoundEffects.valueData[0].AudioClip: file \"sounds/left_step.wav\""},
        AssetFault{"BrokenSound", Write("sounds/left_step.wav", Garbage(500)), "data/Sounds.json",
                   "SoundEffects.valueData[0].AudioClip: "},
        // Data the loaders used to take that left a game where no block is ever broken,
        // or that took all the memory there was.
        AssetFault{"UnknownPoolTemplate",
                   Edit("Pools.json", "/PoolItems/valueData/0/Template", "Voxels"),
                   "data/Pools.json",
                   "PoolItems.valueData[0].Template: expected one of Voxel, _VoxlandBlock, "
                   "PlayerCharacter, Axe, AxeExplode_FX, DamageTextEffect, FlyingUICoin, found "
                   "\"Voxels\""},
        AssetFault{"HugePool", Edit("Pools.json", "/PoolItems/valueData/0/Quantity", 1000000000),
                   "data/Pools.json",
                   "PoolItems.valueData[0].Quantity: expected an integer from 0 to 10000, found "
                   "1000000000"},
        AssetFault{
            "StaminaMultiplierZero",
            Edit("GameConfig.json", "/CharacterSettings/StaminaMultiplier", 0),
            "data/GameConfig.json",
            "CharacterSettings.StaminaMultiplier: expected a number greater than 0, found 0"},
        AssetFault{"CostMultiplierZero",
                   Edit("PowerData.json", "/upgradeData/properties/0/property/costMultiplier", 0),
                   "data/PowerData.json",
                   "upgradeData.properties[0].property.costMultiplier: expected a number greater "
                   "than 0, found 0"},
        AssetFault{"NegativeEase", Edit("AxeFlight.json", "/m_Ease/1/value", -1),
                   "data/AxeFlight.json",
                   "m_Ease[1].value: expected a number of at least 0, found -1"},
        AssetFault{"NegativeEaseTime", Edit("AxeFlight.json", "/m_Ease/0/time", -1),
                   "data/AxeFlight.json",
                   "m_Ease[0].time: expected a number of at least 0, found -1"},
        AssetFault{"EaseEndingShort", Edit("AxeFlight.json", "/m_Ease/1/value", 0.5),
                   "data/AxeFlight.json",
                   "m_Ease: expected an ease that reaches 1 at time 1 (the target), found 0.5"},
        AssetFault{"NegativeShakeDuration",
                   Edit("GameConfig.json", "/CameraSettings/ShakeSetting/shakeDuration", -0.5),
                   "data/GameConfig.json",
                   "CameraSettings.ShakeSetting.shakeDuration: expected a number of at least 0, "
                   "found -0.5"},
        AssetFault{"XpTargetZero",
                   Edit("GameConfig.json", "/CharacterSettings/XpTargetCurve/0/value", 0),
                   "data/GameConfig.json",
                   "CharacterSettings.XpTargetCurve[0].value: expected a number greater than 0, "
                   "found 0"},
        AssetFault{"HugeLevel",
                   Edit("WeaponData.json", "/Items/0/PowerMulitplier/defaultMaxLevel", 1000000),
                   "data/WeaponData.json",
                   "Items[0].PowerMulitplier.defaultMaxLevel: expected an integer from 0 to 10000, "
                   "found 1000000"},
        // A file where the folder should be: unreadable to every user, root included.
        AssetFault{"DataFolderIsAFile",
                   [](const fs::path& assets) {
                       // The folder has to go first, since a stream cannot open a directory for
                       // writing. Every path below `data` then leads through a plain file and
                       // cannot exist.
                       fs::remove_all(assets / "data");
                       std::ofstream(assets / "data") << "not a folder";
                   },
                   "data/GameConfig.json", "not found"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CorruptFilesTest, UnreadableDataFolder) {
    if (!RunWithoutPrivileges()) GTEST_SKIP() << "running as root and cannot drop to nobody";
    // With no permissions the folder cannot be searched, so its files count as unreadable, not as
    // absent: the message is "cannot read" where MissingFile gets "not found".
    fs::permissions(assets / "data", fs::perms::none);
    Outcome o = Cleave();
    // Given back before any check, so the scratch folder can be listed and deleted again however
    // the test ends.
    fs::permissions(assets / "data", fs::perms::owner_all);
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.errors.find("GameConfig.json: cannot read"), std::string::npos) << o.errors;
    EXPECT_EQ(o.errors.find('\n'), o.errors.size() - 1) << o.errors;
}

// ---- pictures the data assets do not name: logged, drawn without, and the game plays

struct PictureFault {
    const char* name;
    Spoil spoil;
    // Parts the log must contain. The parameters are built before any scratch folder exists, so
    // `$ASSETS` stands for the copy's path until the test fills it in.
    std::vector<std::string> logged;
    std::vector<std::string> notLogged = {};
};

class BadPictureTest : public CorruptFilesTest,
                       public ::testing::WithParamInterface<PictureFault> {};

TEST_P(BadPictureTest, IsLoggedAndTheGamePlaysOn) {
    GetParam().spoil(assets);
    Outcome o = Cleave(120);  // long enough for the first block to be coloured
    EXPECT_EQ(o.status, 0) << o.errors;
    for (std::string line : GetParam().logged) {
        const size_t at = line.find("$ASSETS");
        // 7 is the length of "$ASSETS". Only the first occurrence in a line is replaced, and the
        // loop takes each line by value because the parameter itself is const.
        if (at != std::string::npos) line.replace(at, 7, assets.string());
        EXPECT_TRUE(o.Logged(line)) << line << "\nnot in:\n" << o.log;
    }
    for (const std::string& line : GetParam().notLogged) EXPECT_FALSE(o.Logged(line)) << o.log;
}

// The last two cases are a pair. With a broken side, the absence of "Top texture is not assigned"
// shows that the top took its place; with a broken top there is nothing to fall back on, and that
// same message must appear.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadPictureTest,
    ::testing::Values(
        PictureFault{"HudPictureMissing",
                     Remove("textures/ui/chest.png"),
                     {"[error] $ASSETS/textures/ui/chest.png: not found"}},
        PictureFault{
            "FaceMissing",
            Remove("textures/player/face_idle.png"),
            {"[error] Player: face picture missing: $ASSETS/textures/player/face_idle.png"}},
        // The block's pictures only have to exist to pass start-up; a side that does not
        // decode is replaced by the top.
        PictureFault{"BlockSideNotAPicture",
                     Write("textures/blocks/dirt_side.png", Garbage(300)),
                     {"[error] $ASSETS/textures/blocks/dirt_side.png: not an image"},
                     {"Top texture is not assigned", "Texture data not loaded properly"}},
        PictureFault{"BlockTopNotAPicture",
                     Write("textures/blocks/dirt_top.png", Garbage(300)),
                     {"[error] $ASSETS/textures/blocks/dirt_top.png: not an image",
                      "[error] Top texture is not assigned"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
