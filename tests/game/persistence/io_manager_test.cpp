/*
 * Checks how IOManager writes objects to files in the save folder and reads them back. An object
 * lists its fields in SaveFields, they become a JSON text, and that text is wrapped in a binary
 * record stream. Some tests go through Save and Load, while others put raw bytes or links on disk
 * first and then check that a refusal names its cause and leaves the object and existing files
 * unchanged. The fixture points the data folder at a scratch folder for the length of each test.
 */
#include "game/persistence/io_manager.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/io/read_file.h"

#include "tests/support/game_fixture.h"
#include "tests/support/scratch_dir.h"

namespace {

// SaveFields serves both directions: Save reads the members through it and Load fills them. The
// names given there are the keys in the JSON text, so renaming one cuts it off from files already
// written.
struct Small {
    int coins = 5;
    void SaveFields(SaveFields& f) { f.Field("coins", coins); }
};

struct Profile {
    int coins = 0;
    float speed = 0;
    std::string name;
    bool vip = false;
    std::vector<int> levels;
    void SaveFields(::SaveFields& f) {
        f.Field("coins", coins);
        f.Field("speed", speed);
        f.Field("name", name);
        f.Field("vip", vip);
        f.Field("levels", levels);
    }
};

struct ProfileV1 {  // an older object with fewer fields
    int coins = 0;
    void SaveFields(::SaveFields& f) { f.Field("coins", coins); }
};

class IOManagerTest : public GameFixture {
protected:
    // The data folder is set before the component is added, so IOManager sees the scratch folder
    // from the moment it wakes.
    IOManagerTest() {
        engine::Paths::SetDataDir(dir.Path());
        io = engine::GameObject::Create("IO")->AddComponent<IOManager>();
    }
    // The data folder setting is static; without this, later tests would still point at this
    // test's scratch folder. The body runs before dir is destroyed.
    ~IOManagerTest() override { engine::Paths::ResetDataDir(); }
    // Reads the file as raw bytes. One that cannot be opened gives an empty vector rather than an
    // error, so compare against expected content and not merely against another read.
    std::vector<uint8_t> Bytes(const std::string& name) {
        std::ifstream in(IOManager::SaveDirectory() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Puts any content in place without going through Save. The folder is made first because an
    // ofstream does not create missing folders, and the temporary stream closes at the end of the
    // statement, so the bytes are written before a load follows.
    void WriteRaw(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::filesystem::create_directories(IOManager::SaveDirectory());
        std::ofstream(IOManager::SaveDirectory() / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    engine::testing::ScratchDir dir;
    IOManager* io = nullptr;
};

TEST_F(IOManagerTest, FileBytesFollowTheStreamRecordLayout) {
    Small s;
    ASSERT_TRUE(io->Save("small", s));
    // Header record: type 0, root id 1, header id -1, version 1.0 (int32 little-endian);
    // string record: type 6, object id 1, length 11 (one 7-bit byte), the text; end record 0x0B.
    const std::string text = "{\"coins\":5}";
    // The header record takes the first 17 bytes, up to the 0x06 that opens the string record. The
    // last byte in this list is the length of the text.
    std::vector<uint8_t> expected = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF,
                                     0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                     0x00, 0x06, 0x01, 0x00, 0x00, 0x00, 0x0B};
    expected.insert(expected.end(), text.begin(), text.end());
    // This 0x0B is the end record. The equal byte before the text is its length, and the two match
    // just because the text has 11 characters.
    expected.push_back(0x0B);
    EXPECT_EQ(Bytes("small"), expected);
}

TEST_F(IOManagerTest, SaveTwiceKeepsTheSecondAndLoadOverwritesOnlyPresentFields) {
    Profile p{10, 1.5f, "ann", true, {1, 2}};
    ASSERT_TRUE(io->Save("p", p));
    p.coins = 20;
    ASSERT_TRUE(io->Save("p", p));
    Profile back;
    ASSERT_TRUE(io->Load("p", back));
    EXPECT_EQ(back.coins, 20);
    EXPECT_EQ(back.name, "ann");
    EXPECT_EQ(back.levels, (std::vector<int>{1, 2}));

    ProfileV1 old{99};
    ASSERT_TRUE(io->Save("old", old));
    // The file holds coins alone, so 99 replaces the 1 while the other members, given values
    // unlike their defaults, have to come through untouched.
    Profile target{1, 2.5f, "kept", true, {7}};
    ASSERT_TRUE(io->Load("old", target));
    EXPECT_EQ(target.coins, 99);
    EXPECT_EQ(target.speed, 2.5f);
    EXPECT_EQ(target.name, "kept");
    EXPECT_TRUE(target.vip);
}

TEST_F(IOManagerTest, MissingSaveWarnsAndChangesNothing) {
    Profile p{3, 0, "x", false, {}};
    // A missing save counts as success: the result is true, the object keeps its values, and a
    // warning goes to the log. A caller cannot tell from the result alone that nothing was read.
    EXPECT_TRUE(io->Load("nothing", p));
    EXPECT_EQ(p.coins, 3);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Le nom de sauvegarde n'existe pas"), 1);
    EXPECT_TRUE(io->IsSaveDirectory());  // a load creates the folder

    // With the folder taken away first, the check after Delete can tell whether Delete made it
    // again.
    std::filesystem::remove_all(IOManager::SaveDirectory());
    io->Delete("nothing");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Le nom de sauvegarde n'existe pas"), 2);
    EXPECT_FALSE(io->IsSaveDirectory());  // a delete does not

    ASSERT_TRUE(io->Save("gone", p));
    io->Delete("gone");
    EXPECT_FALSE(std::filesystem::exists(IOManager::SaveDirectory() / "gone"));
    EXPECT_TRUE(io->IsSaveDirectory());
}

TEST_F(IOManagerTest, NamesThatLeaveTheSaveFolderAreRefused) {
    Small s;
    // The third name starts inside the folder, goes down one level and then climbs two, so it ends
    // beside the save folder. The path has to be judged as a whole, not by how it begins.
    for (const char* bad : {"../escape", "/tmp/abs", "a/../../b", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(io->Save(bad, s));
        EXPECT_FALSE(io->Load(bad, s));
    }
    // The save folder lies directly in the data folder, so this is where the first name would have
    // landed.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "escape"));
    EXPECT_TRUE(io->Save("slot/1/profile", s));  // nested names stay inside
}

TEST_F(IOManagerTest, BrokenOrForeignFilesAreReportedAndChangeNothing) {
    Profile p{10, 1.5f, "ann", true, {1, 2}};
    ASSERT_TRUE(io->Save("good", p));
    const std::vector<uint8_t> good = Bytes("good");
    // Keeps messages from up to ten thousand failed loads out of the console.
    engine::Log::SetEcho(false);

    // The fixed seed gives the same sequence of inputs on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int i = 0; i < 10000; ++i) {
        std::vector<uint8_t> bytes;
        switch (i % 4) {
            case 0:  // a prefix of a good file
                // The remainder is at most size - 1, so the prefix is shorter than the whole file
                // and may be empty.
                bytes.assign(good.begin(), good.begin() + static_cast<long>(rng() % good.size()));
                break;
            case 1: {  // a good file with a few bytes changed
                // Three draws pick a position and a new value each. They may hit the same place or
                // write the byte already there, so the result can still be a valid save.
                bytes = good;
                for (int k = 0; k < 3; ++k)
                    bytes[rng() % bytes.size()] = static_cast<uint8_t>(rng());
                break;
            }
            default: {  // random bytes, sometimes behind a valid header
                bytes.resize(rng() % 64);
                for (auto& b : bytes) b = static_cast<uint8_t>(rng());
                // The 18 bytes are the 17-byte header and the type byte of the string record, so
                // the random bytes after them are read as its id, length and text. Without them,
                // random input would mostly be rejected at its first byte.
                if (i % 4 == 3) bytes.insert(bytes.begin(), good.begin(), good.begin() + 18);
            }
        }
        WriteRaw("fuzz", bytes);
        // These values differ from those in the good file, so a load that failed after storing
        // some fields would show.
        Profile target{1, 2.f, "same", false, {4}};
        auto r = io->Load("fuzz", target);
        // Whether or not a mutation still decodes, a failed load must leave the object alone.
        if (!r) {
            EXPECT_EQ(target.coins, 1);
            EXPECT_EQ(target.name, "same");
            EXPECT_EQ(target.levels, (std::vector<int>{4}));
        }
    }
}

TEST_F(IOManagerTest, AValueOfTheWrongKindOrRangeIsNamedAndChangesNothing) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    // Each text also carries a valid new name. A loader that stored fields as it read them could
    // change name before or after meeting the bad one, so name staying old shows that nothing is
    // stored unless every field fits. The number 2147483648 is one more than a 32-bit integer can
    // hold.
    const Case cases[] = {
        {R"({"coins":"many","name":"new"})",
         R"(field coins: expected a 32-bit integer, found "many")"},
        {R"({"name":"new","coins":2147483648})", "field coins: expected a 32-bit integer"},
        // 2^64 - 1 once passed as -1.
        {R"({"name":"new","coins":18446744073709551615})",
         "field coins: expected a 32-bit integer"},
        // Past the float range it once loaded as infinity, which the next save lost.
        {R"({"name":"new","speed":3.4e63})",
         "field speed: expected a number within the float range"},
        {R"({"name":"new","speed":-1e39})",
         "field speed: expected a number within the float range"},
        {R"({"name":"new","levels":[1,2.5]})", "field levels: expected a list of 32-bit integers"},
        {R"({"name":"new","vip":1})", "field vip: expected true or false, found 1"},
    };
    for (const Case& c : cases) {
        // The stream around the text is well formed, so the refusal has to come from the field
        // check and not from the record layout.
        WriteRaw("typed", engine::nrbf::EncodeRootString(c.text));
        Profile target{1, 2.f, "old", false, {}};
        auto loaded = io->Load("typed", target);
        ASSERT_FALSE(loaded) << c.text;
        // Finding the text at position 0 means that the message begins with the name of the save.
        EXPECT_EQ(loaded.Error().message.find("save 'typed': "), 0u) << loaded.Error().message;
        EXPECT_NE(loaded.Error().message.find(c.mentions), std::string::npos)
            << loaded.Error().message;
        EXPECT_EQ(target.name, "old") << c.text;
        EXPECT_EQ(target.speed, 2.f) << c.text;
    }
}

TEST_F(IOManagerTest, ValuesAtTheEdgesOfTheirKindsLoad) {
    WriteRaw("edges", engine::nrbf::EncodeRootString(
                          R"({"coins":-2147483648,"speed":3.4028235e38,"levels":[2147483647]})"));
    Profile target;
    ASSERT_TRUE(io->Load("edges", target));
    EXPECT_EQ(target.coins, std::numeric_limits<int>::min());
    // The shortest text of the largest float is a little above it and rounds to it.
    EXPECT_EQ(target.speed, std::numeric_limits<float>::max());
    EXPECT_EQ(target.levels, (std::vector<int>{std::numeric_limits<int>::max()}));
    // Saving the largest float and loading it again must give the same value, so the text written
    // for it has to pass the range check too.
    ASSERT_TRUE(io->Save("edges", target));
    Profile again;
    ASSERT_TRUE(io->Load("edges", again));
    EXPECT_EQ(again.speed, target.speed);
}

TEST_F(IOManagerTest, TextThatIsNotUtf8IsRefusedAndTheEarlierSaveIsKept) {
    Profile p{10, 1.5f, "ann", true, {1}};
    ASSERT_TRUE(io->Save("p", p));
    const std::vector<uint8_t> earlier = Bytes("p");
    // In UTF-8 the byte E9 opens a three-byte sequence, and here the string ends straight after
    // it, so the name cannot be written as valid JSON text.
    p.name = "caf\xE9";             // a byte of another text encoding
    auto saved = io->Save("p", p);  // once threw out of Save
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.Error().message, "save 'p': field name holds text that is not UTF-8");
    // Comparing the bytes shows that the refused save did not empty or partly overwrite the file.
    EXPECT_EQ(Bytes("p"), earlier);
}

TEST_F(IOManagerTest, AFileThatIsNotASaveIsNamedAndKept) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* mentions;
    };
    const std::vector<uint8_t> good = engine::nrbf::EncodeRootString(R"({"coins":3})");
    std::vector<uint8_t> random(200);
    std::mt19937 rng(11);
    for (auto& b : random) b = static_cast<uint8_t>(rng() | 1);  // never a header's first byte
    // The truncated case loses the end record and the last three of the text's 11 bytes, so the
    // declared length runs past what is left. The list is valid JSON, but fields can be looked up
    // in an object alone.
    const Case cases[] = {
        {"random bytes", random, "not a save stream: starts with record type"},
        {"an empty file", {}, "not a save stream: empty"},
        {"a truncated save", {good.begin(), good.end() - 4}, "not a save stream: string longer"},
        {"a save of a list", engine::nrbf::EncodeRootString("[1,2]"), "not a JSON object"},
        {"a save of broken JSON", engine::nrbf::EncodeRootString(R"({"coins":)"),
         "not a JSON object"},
    };
    for (const Case& c : cases) {
        WriteRaw("slot", c.bytes);
        Profile target{1, 2.f, "same", false, {4}};
        auto loaded = io->Load("slot", target);
        ASSERT_FALSE(loaded) << c.what;
        const std::string& message = loaded.Error().message;
        // The message carries the full path, so whoever reads it can find the file.
        EXPECT_NE(message.find((IOManager::SaveDirectory() / "slot").string()), std::string::npos)
            << message;
        EXPECT_NE(message.find(c.mentions), std::string::npos) << c.what << ": " << message;
        EXPECT_EQ(target.coins, 1) << c.what;
        EXPECT_EQ(Bytes("slot"), c.bytes) << c.what << ": the file is kept as it was";
    }
    // A folder now stands where a save file of that name would be.
    std::filesystem::create_directories(IOManager::SaveDirectory() / "folder");
    Profile target{1, 2.f, "same", false, {4}};
    EXPECT_TRUE(io->Load("folder", target));  // not a file: reported as a missing save
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, IOManager::kMissingSave), 1);
    EXPECT_EQ(target.coins, 1);
}

// Links planted in or at the save folder. Each case makes its links in a data folder of its own,
// beside a folder outside holding "save", the file a redirected write would overwrite.
struct PlantedLink {
    const char* name;
    // Runs before the data folder setting is switched to data, so the links are in place when
    // IOManager first looks there.
    std::function<void(const std::filesystem::path& data, const std::filesystem::path& outside)>
        plant;
    const char* says;  // in the refusal
    bool loadRefused;  // a load of "save" is refused too (else it finds no save)
};

// Collects the names directly inside the folder, without going deeper. A set makes the comparison
// independent of the order in which the system lists them.
std::set<std::string> Names(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.insert(e.path().filename().string());
    return names;
}

TEST_F(IOManagerTest, LinksLeadingOutsideAreRefusedAndTheirTargetsKept) {
    namespace fs = std::filesystem;
    // The first five cases make the save folder itself a link, the sixth the save file, and the
    // last the temporary file that Save writes.
    const std::vector<PlantedLink> cases = {
        {"save folder is a link outside",
         [](const fs::path& data, const fs::path& outside) {
             fs::create_directory_symlink(outside, data / "Scriptables");
         },
         "outside", true},
        {"save folder is a link to a link outside",
         [](const fs::path& data, const fs::path& outside) {
             // The first step, from the save folder to hop, stays inside the data folder. The way
             // out shows only when the chain is followed to its end.
             fs::create_directory_symlink(outside, data / "hop");
             fs::create_directory_symlink(data / "hop", data / "Scriptables");
         },
         "outside", true},
        {"save folder is a link to a folder not made yet outside",
         [](const fs::path& data, const fs::path& outside) {
             // The target does not exist yet, so resolving existing paths alone would not reveal
             // it, and making the save folder through the link would create later outside.
             fs::create_directory_symlink(outside / "later", data / "Scriptables");
         },
         "outside", true},
        {"save folder is a link to the data folder itself",
         [](const fs::path& data, const fs::path&) {
             // This link does not leave the data folder but is refused too, since saves would then
             // lie among that folder's own contents instead of in a folder of their own.
             fs::create_directory_symlink(data, data / "Scriptables");
         },
         "itself", true},
        {"save folder is a loop of links",
         [](const fs::path& data, const fs::path&) {
             // The link names itself, so following it never arrives at a folder. The failed lookup
             // has to end in a refusal and not in an exception.
             fs::create_directory_symlink(data / "Scriptables", data / "Scriptables");
         },
         "cannot be checked", true},
        {"save file is a link outside",
         [](const fs::path& data, const fs::path& outside) {
             fs::create_directories(data / "Scriptables");
             fs::create_symlink(outside / "save", data / "Scriptables" / "save");
         },
         "leads outside", true},
        {"temporary file is a planted link",
         [](const fs::path& data, const fs::path& outside) {
             fs::create_directories(data / "Scriptables");
             // Writing through this link would overwrite the file outside, so Save refuses. Load
             // does not go by the temporary name and simply finds no save.
             fs::create_symlink(outside / "save", data / "Scriptables" / "save.partial");
         },
         "save.partial is in the way and is not a plain file", false},
    };
    // A separate scratch folder, so the link targets do not lie anywhere below dir.
    engine::testing::ScratchDir elsewhere;
    int n = 0;
    for (const PlantedLink& c : cases) {
        SCOPED_TRACE(c.name);
        // The number is raised on the next line, after both names have used it, so a case gets a
        // matching pair such as data0 and outside0.
        const fs::path data = dir.Path() / ("data" + std::to_string(n));
        const fs::path outside = elsewhere.Path() / ("outside" + std::to_string(n++));
        fs::create_directories(data);
        fs::create_directories(outside);
        std::ofstream(outside / "save") << "precious";
        c.plant(data, outside);
        engine::Paths::SetDataDir(data);
        // Taken after the links are planted and before IOManager acts, so a difference later comes
        // from the calls below.
        const std::set<std::string> before = Names(outside);

        Small s;
        auto saved = io->Save("save", s);
        ASSERT_FALSE(saved);
        EXPECT_NE(saved.Error().message.find(c.says), std::string::npos) << saved.Error().message;
        Small loaded;
        // A value unlike both the default and the saved 5, so a load that stored anything would
        // show.
        loaded.coins = -1;
        // Load also gives true when there is no save, so the negated result is true for a refusal
        // and false for a missing file.
        EXPECT_EQ(!io->Load("save", loaded), c.loadRefused);
        EXPECT_EQ(loaded.coins, -1);
        // These two touch the save path as well. Their outcome is judged by the checks below,
        // which need the outside folder unchanged.
        io->Delete("save");
        io->CheckDirectory();

        EXPECT_EQ(engine::ReadWholeFile(outside / "save").Value(), "precious");
        EXPECT_EQ(Names(outside), before) << "nothing was made or removed outside";
    }
}

TEST_F(IOManagerTest, LinksThatStayInsideTheDataFolderAreFollowed) {
    namespace fs = std::filesystem;
    // The data folder itself reached through a link, and the save folder a link inside it.
    const fs::path real = dir.Path() / "real";
    // The path through/Scriptables leads over two links to real/kept. Compared as plain text,
    // real/kept does not lie under through, so both sides have to be resolved before deciding what
    // is inside.
    fs::create_directories(real / "kept");
    fs::create_directory_symlink(real, dir.Path() / "through");
    fs::create_directory_symlink(real / "kept", real / "Scriptables");
    engine::Paths::SetDataDir(dir.Path() / "through");
    // A plain file left by a crash at the temporary name is no reason to refuse.
    std::ofstream(real / "kept" / "save.partial") << "half a save";
    Small s;
    s.coins = 42;
    ASSERT_TRUE(io->Save("save", s));
    // The leftover neither blocked the save nor outlived it: a successful save leaves no temporary
    // file behind.
    EXPECT_FALSE(fs::exists(real / "kept" / "save.partial"));
    Small back;
    ASSERT_TRUE(io->Load("save", back));
    EXPECT_EQ(back.coins, 42);
    EXPECT_TRUE(fs::exists(real / "kept" / "save"));
}

}  // namespace
