/*
 * Checks that the resource asset loads with one definition per kind, that damaged copies are
 * refused with an error naming the field, and that the resource loader logs a failed load instead
 * of returning an entry. The asset root is global, so the tests that change it also reset it.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"

#include "engine/io/paths.h"
#include "game/progression/resources_data.h"
#include "tests/game/progression/broken_copy.h"

namespace {

TEST(ResourcesDataReader, TheShippedAssetDefinesEveryKindOnce) {
    engine::Paths::SetAssetRoot(std::string(CLEAVE_SOURCE_DIR) + "/assets");
    auto data = ResourcesData::Load();
    // Reset before the first assertion, because a failing ASSERT leaves the function at once and
    // would skip a reset placed at the end.
    engine::Paths::ResetAssetRoot();
    ASSERT_TRUE(data.Ok()) << data.Error().message;
    ASSERT_EQ(data->Ressources.size(), 4u);
    for (const auto& row : kResourceTypeNames) {
        const std::int32_t index = data->GetResourceIndexFromType(row.value);
        // An unknown kind gives -1, which the cast below would turn into a huge index, so the test
        // has to stop here.
        ASSERT_GE(index, 0) << row.name;
        EXPECT_FALSE(data->Ressources[static_cast<std::size_t>(index)].icon.empty());
    }
}

TEST(ResourcesDataReader, BrokenCopiesNameTheFileAndTheField) {
    // Besides wrong types and names, the rows cover rules across fields and entries. Renaming
    // entry 1 to Bill clashes with entry 0, and the error must name both places. Setting
    // customAddBtn to true makes AddBtn compulsory.
    ExpectBreakagesNamed(
        "ResourcesData.json",
        {
            {"missing name", "/Ressources/1/name", std::nullopt, {"Ressources[1].name", "missing"}},
            {"wrong type",
             "/Ressources/0/customAddBtn",
             "yes",
             {"Ressources[0].customAddBtn", "true or false"}},
            {"unknown sound",
             "/Ressources/2/SoundFX",
             "Trumpet",
             {"Ressources[2].SoundFX", "Trumpet"}},
            {"name in the wrong case",
             "/Ressources/1/name",
             "gems",
             {"Ressources[1].name", "gems"}},
            {"two definitions of a kind",
             "/Ressources/1/name",
             "Bill",
             {"Ressources[1].name", "second definition of Bill", "Ressources[0]"}},
            {"a kind without definition",
             "/Ressources/3",
             std::nullopt,
             {"Ressources", "no definition of Power"}},
            {"missing picture",
             "/Ressources/0/icon",
             "textures/nothing.png",
             {"Ressources[0].icon", "nothing.png"}},
            {"misspelt field",
             "/Ressources/0/SoundFx",
             "Buy",
             {"Ressources[0].SoundFx", "unknown field"}},
            {"add button promised but absent",
             "/Ressources/0/customAddBtn",
             true,
             {"Ressources[0].AddBtn", "missing"}},
        },
        [](const std::string& path) { return ResourcesData::Load(path); });
}

}  // namespace

namespace {

TEST(ResourcesDataReader, TheResourcesFolderGivesTheAssetOrLogsWhyNot) {
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    engine::Paths::SetAssetRoot(std::string(CLEAVE_SOURCE_DIR) + "/assets");
    EXPECT_EQ(engine::ResourceLoader<ResourcesData>::LoadAll().size(), 1u);
    engine::testing::ScratchDir empty;
    engine::Paths::SetAssetRoot(empty.Path());
    EXPECT_TRUE(engine::ResourceLoader<ResourcesData>::LoadAll().empty());
    // The capture spans both loads, so a count of one also shows that the successful load did not
    // mention the file.
    EXPECT_EQ(log.CountContaining("ResourcesData.json"), 1);
    engine::Paths::ResetAssetRoot();
    engine::Log::SetEcho(true);
}

}  // namespace
