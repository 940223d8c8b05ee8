/*
 * Runs LoadJsonAsset from a file on disk to a filled struct or an error message. ReadItemsData
 * reads the top level and hands ReadItem to List, which calls it for the elements of "Items";
 * faults are gathered by the reader, so neither function checks for them. The fixture points the
 * process-wide asset root at a scratch folder, and both the JSON file and the picture it names are
 * looked up there.
 */
#include "engine/io/json_asset.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/scratch_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Item {
    std::string name;
    int BlockHealth = 0;
    std::string TopSprite;
};

struct ItemsData {
    std::string menuTitle;
    std::vector<Item> Items;
};

// The order of the reads decides which fault is reported first: an item of {"name": 3} also lacks
// its other two fields, yet the message is about the name.
Item ReadItem(JsonReader& r) {
    Item item;
    item.name = r.Required<std::string>("name");
    item.BlockHealth = r.Required("BlockHealth", AtLeast(1));
    item.TopSprite = r.File("TopSprite");
    return item;
}

ItemsData ReadItemsData(JsonReader& r) {
    ItemsData data;
    data.menuTitle = r.Optional("menuTitle", "Blocks");
    data.Items = r.List("Items", ReadItem);
    return data;
}

class JsonAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets_.Write("textures/dirt.png", "not really a png; only its presence is checked");
        // The root outlives the test object, so TearDown has to reset it or later tests would look
        // in this test's folder.
        Paths::SetAssetRoot(assets_.Path());
    }
    void TearDown() override { Paths::ResetAssetRoot(); }

    // Messages carry the full path, not the relative name given to LoadJsonAsset.
    std::string FileName() const { return (assets_.Path() / "data/ItemsData.json").string(); }
    Result<ItemsData, LoadError> Load(const char* text) {
        // Each call writes the same file again, which lets one test load several texts in turn.
        assets_.Write("data/ItemsData.json", text);
        return LoadJsonAsset("data/ItemsData.json", ReadItemsData);
    }

    testing::ScratchDir assets_;
};

TEST_F(JsonAssetTest, LoadsAValidAsset) {
    Result<ItemsData, LoadError> data = Load(R"({"Items": [
        {"name": "Dirt", "BlockHealth": 10, "TopSprite": "textures/dirt.png"}]})");
    ASSERT_TRUE(data.Ok()) << data.Error().message;
    EXPECT_EQ(data->menuTitle, "Blocks");
    ASSERT_EQ(data->Items.size(), 1u);
    EXPECT_EQ(data->Items[0].BlockHealth, 10);
    EXPECT_EQ(data->Items[0].TopSprite, "textures/dirt.png");
}

TEST_F(JsonAssetTest, EveryKindOfFaultIsOneLineNamingFileAndPlace) {
    struct Case {
        const char* name;
        const char* text;
        std::string where;  // what follows "<file>: "
    };
    // The place is the path of the field, or line and column when the text does not parse. In the
    // parse error the second line is two spaces and then {"name": "Dirt",} so the comma is in
    // column 18 and the unexpected brace in column 19. That entry ends at the colon because the
    // reason after it is the library's wording. A wrong top level has no path at all.
    const Case cases[] = {
        {"missing field", R"({"Items": [{"name": "Dirt", "TopSprite": "textures/dirt.png"}]})",
         "Items[0].BlockHealth: missing, expected an integer of at least 1"},
        {"wrong type", R"({"Items": [{"name": 3}]})", "Items[0].name: expected a string, found 3"},
        {"out of range", R"({"Items": [{"name": "Dirt", "BlockHealth": 99999999999}]})",
         "Items[0].BlockHealth: expected an integer from 1 to 2147483647, found 99999999999"},
        {"missing picture",
         R"({"Items": [{"name": "Dirt", "BlockHealth": 4, "TopSprite": "textures/x.png"}]})",
         "Items[0].TopSprite: file \"textures/x.png\" not found in " + assets_.Path().string()},
        {"parse error", "{\"Items\": [\n  {\"name\": \"Dirt\",}\n]}", "line 2, column 19: "},
        {"not an object", "[]", "expected an object, found an array"},
    };
    for (const Case& c : cases) {
        Result<ItemsData, LoadError> data = Load(c.text);
        ASSERT_FALSE(data.Ok()) << c.name;
        const std::string& message = data.Error().message;
        // With a start position of 0, rfind can match only at the beginning, which makes this a
        // test of the prefix.
        EXPECT_EQ(message.rfind(FileName() + ": " + c.where, 0), 0u) << c.name << "\n" << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << c.name;
    }
}

TEST_F(JsonAssetTest, MissingFileIsNamed) {
    Result<ItemsData, LoadError> data = LoadJsonAsset("data/Nothing.json", ReadItemsData);
    ASSERT_FALSE(data.Ok());
    EXPECT_EQ(data.Error().message,
              (assets_.Path() / "data/Nothing.json").string() + ": not found");
}

TEST_F(JsonAssetTest, AllModeKeepsTheRestInMore) {
    // Each item gives three faults, six in all: the first becomes the message and the other five
    // go into more.
    assets_.Write("data/ItemsData.json", R"({"Items": [{"name": 1}, {"name": 2}]})");
    Result<ItemsData, LoadError> data =
        LoadJsonAsset("data/ItemsData.json", ReadItemsData, ErrorMode::All);
    ASSERT_FALSE(data.Ok());
    EXPECT_EQ(data.Error().message, FileName() + ": Items[0].name: expected a string, found 1");
    // Each of the two items also lacks BlockHealth and TopSprite.
    EXPECT_EQ(data.Error().more.size(), 5u);
}

TEST_F(JsonAssetTest, ExceptionsFromTheReaderBecomeErrors) {
    assets_.Write("data/ItemsData.json", "{}");
    // "{}" parses, so the failure can come only from the exception. The reader returns int to show
    // that the result type follows the reader.
    auto data = LoadJsonAsset("data/ItemsData.json", [](JsonReader&) -> int {
        throw std::runtime_error("table too big");
    });
    ASSERT_FALSE(data.Ok());
    EXPECT_EQ(data.Error().message, FileName() + ": cannot be read (table too big)");
}

}  // namespace
}  // namespace engine
