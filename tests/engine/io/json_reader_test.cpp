/*
 * Checks the reader that takes typed fields out of a parsed document. Faults are neither thrown
 * nor returned: they are recorded in a JsonReadContext, which also holds the file name, the asset
 * folder and the error mode, while a JsonReader knows its own place in the document. Readers for
 * nested objects and list elements report to the same context. Tests of values keep the context
 * and ask whether it is Ok; tests of messages go through ErrorsOf and compare the text word for
 * word.
 */
#include "engine/io/json_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "tests/support/scratch_dir.h"

namespace engine {
namespace {

using nlohmann::json;

enum class Block { Dirt, Stone, Iron };
// The order here is the order in which messages list the accepted names. The size must match the
// entries: a larger one would compile and leave extra entries with an empty name.
constexpr std::array<EnumName<Block>, 3> kBlockNames{{
    {Block::Dirt, "Dirt"},
    {Block::Stone, "Stone"},
    {Block::Iron, "Iron"},
}};

// Reads `text` with `read` and returns the errors it recorded.
std::vector<std::string> ErrorsOf(const char* text, const std::function<void(JsonReader&)>& read,
                                  const std::filesystem::path& assetRoot = "/no/assets",
                                  ErrorMode mode = ErrorMode::First) {
    // Malformed text makes parse throw before a reader exists, so the texts given to this helper
    // must be valid JSON, even where their content is wrong.
    json document = json::parse(text);
    JsonReadContext context("ItemsData.json", assetRoot, mode);
    JsonReader reader(document, context);
    read(reader);
    // Returned by value, because the context ends with this function.
    return context.Errors();
}

TEST(JsonReaderTest, ReadsEveryKindOfValue) {
    // "Scale" is a whole number read as a float, and "Whole" is written with a decimal point but
    // has no fraction, so it can be read as an integer. A value such as 3.5 is refused further
    // down.
    json document = json::parse(R"({
        "BlockHealth": 40, "Scale": 2, "Chance": 0.25, "Precise": 0.1,
        "hasDescription": true, "name": "Dirt", "SoundFX": "Stone",
        "Levels": [1, 2, 3], "Whole": 5.0
    })");
    JsonReadContext context("f.json", "/no/assets");
    JsonReader r(document, context);
    EXPECT_EQ(r.Required<int>("BlockHealth"), 40);
    EXPECT_EQ(r.Required<float>("Scale"), 2.0f);
    EXPECT_EQ(r.Required<float>("Chance"), 0.25f);
    // 0.1 has no exact binary form, but the file and the literal both round to the same nearest
    // double, so plain equality holds.
    EXPECT_EQ(r.Required<double>("Precise"), 0.1);
    EXPECT_TRUE(r.Required<bool>("hasDescription"));
    EXPECT_EQ(r.Required<std::string>("name"), "Dirt");
    EXPECT_EQ(r.Enum("SoundFX", kBlockNames), Block::Stone);
    EXPECT_EQ(r.List<int>("Levels"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(r.Required<int>("Whole"), 5);
    // The streamed part is evaluated only when the check fails, and then there is an error for
    // front() to return.
    EXPECT_TRUE(context.Ok()) << context.Errors().front();
}

TEST(JsonReaderTest, OptionalFieldsFallBackWhenAbsentOrNull) {
    json document = json::parse(R"({"Present": 7, "Nothing": null})");
    JsonReadContext context("f.json", "/no/assets");
    JsonReader r(document, context);
    EXPECT_EQ(r.Optional("Present", 1), 7);
    EXPECT_EQ(r.Optional("Absent", 1), 1);
    // An explicit null is treated like an absent field. The fallback also sets the type that is
    // read, here float.
    EXPECT_EQ(r.Optional("Nothing", 2.5f), 2.5f);
    EXPECT_EQ(r.Optional("Absent", "none"), "none");
    EXPECT_EQ(r.Enum("Absent", kBlockNames, Block::Iron), Block::Iron);
    EXPECT_TRUE(r.OptionalList("Absent", [](JsonReader& e) { return e.As<int>(); }).empty());
    EXPECT_EQ(r.OptionalFile("Nothing"), "");
    // Has follows the same rule: a key whose value is null does not count as present.
    EXPECT_FALSE(r.Has("Nothing"));
    EXPECT_TRUE(r.Has("Present"));
    // Falling back is not a fault, so nothing has been recorded.
    EXPECT_TRUE(context.Ok());
}

TEST(JsonReaderTest, ErrorsNameTheFileThePathAndWhatWasExpected) {
    struct Case {
        const char* name;
        const char* text;
        std::function<void(JsonReader&)> read;
        const char* expected;
    };
    // Each text leads to exactly one recorded error, made of the file name, the path and what is
    // wrong. Paths use dots and indexes from 0, and switch to a quoted key in brackets when the
    // key is not an identifier. A line break in a key or in a loader's own text is written out as
    // \n to keep the message on one line.
    const Case cases[] = {
        {"missing field", R"({"Items": [{"name": "Gold"}]})",
         [](JsonReader& r) {
             // The object is there but the field is not, so the message says "missing" and has no
             // "found" part.
             r.List("Items", [](JsonReader& e) { return e.Required<int>("BlockHealth"); });
         },
         "ItemsData.json: Items[0].BlockHealth: missing, expected an integer"},
        {"wrong type deep in a list",
         R"({"Items": [{"BlockHealth": 1}, {"BlockHealth": 2}, {"BlockHealth": 3},
                       {"BlockHealth": "ten"}]})",
         [](JsonReader& r) {
             // The first three elements read well; the fault is in the fourth, hence index 3.
             r.List("Items", [](JsonReader& e) { return e.Required<int>("BlockHealth"); });
         },
         "ItemsData.json: Items[3].BlockHealth: expected an integer, found \"ten\""},
        {"string for a float", R"({"Chance": "half"})",
         [](JsonReader& r) { r.Required<float>("Chance"); },
         "ItemsData.json: Chance: expected a number, found \"half\""},
        {"fraction for an integer", R"({"BlockHealth": 3.5})",
         [](JsonReader& r) { r.Required<int>("BlockHealth"); },
         "ItemsData.json: BlockHealth: expected an integer, found 3.5"},
        {"beyond int32", R"({"BlockHealth": 3000000000})",
         [](JsonReader& r) { r.Required<int>("BlockHealth"); },
         "ItemsData.json: BlockHealth: expected an integer from -2147483648 to 2147483647, "
         "found 3000000000"},
        {"below int32", R"({"BlockHealth": -2147483649})",
         [](JsonReader& r) { r.Required<int>("BlockHealth"); },
         "ItemsData.json: BlockHealth: expected an integer from -2147483648 to 2147483647, "
         "found -2147483649"},
        {"below a lower bound", R"({"BlockHealth": 0})",
         [](JsonReader& r) { r.Required("BlockHealth", AtLeast(1)); },
         "ItemsData.json: BlockHealth: expected an integer of at least 1, found 0"},
        {"outside a float range", R"({"Chance": 1.5})",
         [](JsonReader& r) { r.Required("Chance", Between(0.0f, 1.0f)); },
         "ItemsData.json: Chance: expected a number from 0 to 1, found 1.5"},
        {"beyond float", R"({"Chance": 1e300})", [](JsonReader& r) { r.Required<float>("Chance"); },
         "ItemsData.json: Chance: expected a number from -3.4028235e+38 to 3.4028235e+38, "
         "found 1e+300"},
        {"integer for a bool", R"({"hasDescription": 1})",
         [](JsonReader& r) { r.Required<bool>("hasDescription"); },
         "ItemsData.json: hasDescription: expected true or false, found 1"},
        {"unknown enumerator", R"({"Items": [{"type": "Granite"}]})",
         [](JsonReader& r) {
             // An element's own reader adds the index to the path, so the callback names only the
             // field.
             r.ForEach("Items", [](JsonReader& e) { e.Enum("type", kBlockNames); });
         },
         "ItemsData.json: Items[0].type: expected one of Dirt, Stone, Iron, found \"Granite\""},
        {"enumerator names are case-sensitive", R"({"type": "dirt"})",
         [](JsonReader& r) { r.Enum("type", kBlockNames, Block::Dirt); },
         "ItemsData.json: type: expected one of Dirt, Stone, Iron, found \"dirt\""},
        {"missing enumerator", R"({})", [](JsonReader& r) { r.Enum("type", kBlockNames); },
         "ItemsData.json: type: missing, expected one of Dirt, Stone, Iron"},
        {"wrong value of an optional field", R"({"Speed": true})",
         [](JsonReader& r) { r.Optional("Speed", 1.0f); },
         "ItemsData.json: Speed: expected a number, found true"},
        {"object expected", R"({"Config": [1]})",
         [](JsonReader& r) { r.Object("Config").Required<int>("a"); },
         "ItemsData.json: Config: expected an object, found an array"},
        {"array expected", R"({"Items": {"a": 1}})", [](JsonReader& r) { r.List<int>("Items"); },
         "ItemsData.json: Items: expected an array, found an object"},
        {"element of the wrong type", R"({"Levels": [1, null]})",
         [](JsonReader& r) { r.List<int>("Levels"); },
         "ItemsData.json: Levels[1]: expected an integer, found null"},
        {"element that should be an object", R"({"Items": [5]})",
         [](JsonReader& r) { r.ForEach("Items", [](JsonReader& e) { e.Required<int>("x"); }); },
         "ItemsData.json: Items[0]: expected an object, found 5"},
        {"top level not an object", R"([1, 2])", [](JsonReader& r) { r.Required<int>("x"); },
         "ItemsData.json: expected an object, found an array"},
        {"key that is not an identifier", R"({"Sound Table": {"Hit 2": "x"}})",
         [](JsonReader& r) { r.Object("Sound Table").Required<int>("Hit 2"); },
         "ItemsData.json: [\"Sound Table\"][\"Hit 2\"]: expected an integer, found \"x\""},
        {"nested objects", R"({"Config": {"Camera": {"Fov": "wide"}}})",
         [](JsonReader& r) { r.Object("Config").Object("Camera").Required<float>("Fov"); },
         "ItemsData.json: Config.Camera.Fov: expected a number, found \"wide\""},
        {"long strings are shortened",
         R"({"n": "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz"})",
         [](JsonReader& r) { r.Required<int>("n"); },
         "ItemsData.json: n: expected an integer, found "
         "\"abcdefghijklmnopqrstuvwxyzabcdefghijk...\""},
        {"misspelt optional field", R"({"name": "Dirt", "hasDescripton": true})",
         [](JsonReader& r) {
             // The two reads tell the reader which names are known. The misspelt key does not
             // disturb them, as Optional just finds nothing under "hasDescription" and returns
             // false.
             r.Required<std::string>("name");
             r.Optional("hasDescription", false);
             // Has to come after the reads, since it reports the fields nobody has asked for by
             // then. Called earlier, it would report "name" as well.
             r.RejectOtherFields();
         },
         "ItemsData.json: hasDescripton: unknown field"},
        {"line break in an unknown key", R"({"Sou\ndFX": 1})",
         [](JsonReader& r) { r.RejectOtherFields(); },
         R"(ItemsData.json: ["Sou\ndFX"]: unknown field)"},
        {"quote in an unknown key", R"({"a\"b": 1})", [](JsonReader& r) { r.RejectOtherFields(); },
         R"(ItemsData.json: ["a\"b"]: unknown field)"},
        {"line break in a loader's quote of the file", R"({"id": "a"})",
         [](JsonReader& r) { r.Fail("id", "uniqueID \"a\nb\" is already used"); },
         R"(ItemsData.json: id: uniqueID "a\nb" is already used)"},
        {"loader's own check", R"({"Items": [{"name": "Dirt"}]})",
         [](JsonReader& r) {
             // A loader's own check gives just the field and the reason; the file name and
             // Items[0] are put in front for it.
             r.ForEach("Items", [](JsonReader& e) { e.Fail("name", "must be Stone here"); });
         },
         "ItemsData.json: Items[0].name: must be Stone here"},
    };
    // The remaining entries show where limits come from. 3000000000 is beyond the int maximum of
    // 2147483647, so the message gives the whole range of the type, while 0 against AtLeast(1)
    // breaks only the lower bound and the message gives just that. 1e300 fits a double but not a
    // float. The 52-letter string is cut to 37 letters and three dots, 40 characters in all.
    for (const Case& c : cases) {
        std::vector<std::string> errors = ErrorsOf(c.text, c.read);
        // Checked before front(), which must not be called on an empty list.
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_EQ(errors.front(), c.expected) << c.name;
    }
}

TEST(JsonReaderTest, FirstModeStopsAtTheFirstError) {
    // Reads go on after a fault without throwing, so all three calls run in both modes; the mode
    // decides what is kept.
    auto read = [](JsonReader& r) {
        r.Required<int>("a");
        r.Required<int>("b");
        r.Required<int>("c");
    };
    // Both "a" and "c" are missing here, but only the first is recorded.
    EXPECT_EQ(ErrorsOf(R"({"b": 1})", read).size(), 1u);
    std::vector<std::string> all = ErrorsOf(R"({"b": 1})", read, "/no/assets", ErrorMode::All);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], "ItemsData.json: a: missing, expected an integer");
    EXPECT_EQ(all[1], "ItemsData.json: c: missing, expected an integer");
}

TEST(JsonReaderTest, ABrokenObjectDoesNotCascade) {
    auto read = [](JsonReader& r) {
        // "Config" is a number, so this call records the one error and still returns a reader that
        // can be used.
        JsonReader config = r.Object("Config");
        // Reads from that reader add no errors of their own, which spares a loader from checking
        // after each Object call.
        config.Required<int>("a");
        config.Required<int>("b");
        config.List<int>("c");
        // The outer reader is not affected and can still read its other fields.
        r.Required<int>("after");
    };
    // All mode is needed for this check, because First mode would hide follow-on errors anyway.
    std::vector<std::string> errors =
        ErrorsOf(R"({"Config": 3, "after": 1})", read, "/no/assets", ErrorMode::All);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "ItemsData.json: Config: expected an object, found 3");
}

TEST(JsonReaderTest, ListsReadEachElementWithItsOwnPath) {
    json document = json::parse(R"({"Items": [{"name": "Dirt", "BlockHealth": 5},
                                              {"name": "Stone", "BlockHealth": 9}]})");
    JsonReadContext context("f.json", "/no/assets");
    JsonReader r(document, context);
    std::vector<std::string> paths;
    auto items = r.List("Items", [&](JsonReader& e) {
        // Path() is the place within the document, without the file name that messages put before
        // it.
        paths.push_back(e.Path());
        // The two arguments may be evaluated in either order, which does no harm because fields
        // are looked up by name.
        return std::make_pair(e.Required<std::string>("name"), e.Required<int>("BlockHealth"));
    });
    ASSERT_TRUE(context.Ok());
    EXPECT_EQ(items, (std::vector<std::pair<std::string, int>>{{"Dirt", 5}, {"Stone", 9}}));
    EXPECT_EQ(paths, (std::vector<std::string>{"Items[0]", "Items[1]"}));
}

TEST(JsonReaderTest, FilesMustExistInsideTheAssetFolder) {
    testing::ScratchDir assets;
    assets.Write("textures/dirt_top.png", "png");
    // A folder in the place of a file, for the case that must tell "is a folder" from "not found".
    std::filesystem::create_directories(assets.Path() / "textures/folder");
    const std::string root = assets.Path().string();

    json document = json::parse(R"({"ok": "./textures//dirt_top.png"})");
    JsonReadContext context("f.json", assets.Path());
    JsonReader r(document, context);
    // What comes back is the cleaned name, still relative to the asset folder, so two spellings of
    // one file give the same string.
    EXPECT_EQ(r.File("ok"), "textures/dirt_top.png");
    EXPECT_TRUE(context.Ok());

    struct Case {
        const char* text;
        std::string expected;
    };
    // A name that leaves the folder gets a message about the asset folder, not about a file that
    // was not found. Only the "not found" message includes the root.
    const Case cases[] = {
        {R"({"TopSprite": "textures/nope.png"})",
         "ItemsData.json: TopSprite: file \"textures/nope.png\" not found in " + root},
        {R"({"TopSprite": "../secret.png"})",
         "ItemsData.json: TopSprite: expected a file inside the asset folder, found "
         "\"../secret.png\""},
        {R"({"TopSprite": "/etc/passwd"})",
         "ItemsData.json: TopSprite: expected a file inside the asset folder, found "
         "\"/etc/passwd\""},
        {R"({"TopSprite": "textures/folder"})",
         "ItemsData.json: TopSprite: expected a file, found the folder \"textures/folder\""},
        {R"({"TopSprite": 4})", "ItemsData.json: TopSprite: expected a string, found 4"},
        {R"({})",
         "ItemsData.json: TopSprite: missing, expected a file name under the asset folder"},
    };
    for (const Case& c : cases) {
        // Passes the scratch folder in place of the default /no/assets, since these cases depend
        // on what is on disk.
        std::vector<std::string> errors = ErrorsOf(
            c.text, [](JsonReader& r) { r.File("TopSprite"); }, assets.Path());
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_EQ(errors.front(), c.expected);
    }
}

}  // namespace
}  // namespace engine
