/*
 * Covers the resource definitions and the balances kept for them. A kind is first looked up by
 * name among the definitions; balances are then read and written in preferences under a key made
 * of a fixed prefix and that name. When the lookup fails, the change is dropped and nothing is
 * stored.
 */
#include "game/progression/resources_data.h"

#include <gtest/gtest.h>

#include "engine/core/object_template.h"
#include "engine/prefs/prefs.h"
#include "tests/game/progression/resource_definitions.h"
#include "tests/support/game_fixture.h"

namespace {

using engine::Prefs::GetFloat;

// Starts with one definition per kind in enumerator order, so index 0 is Bill, 1 is Gems and 2 is
// XP.
class ResourcesDataTest : public GameFixture {
protected:
    ResourcesData data = FourResources();
};

TEST_F(ResourcesDataTest, BalancesStartAtZeroUnderTheirKeys) {
    for (const auto& row : kResourceTypeNames) EXPECT_EQ(data.AvailableAmount(row.value), 0);
    data.AddResources(ResourceType::Gems, 2.5f);
    EXPECT_EQ(GetFloat("ResourceAmountGems", -1), 2.5f);
    // The definition reads the same stored balance, not a copy of its own.
    EXPECT_EQ(data.Ressources[1].amount(), 2.5f);
}

TEST_F(ResourcesDataTest, AddsAnySignAndRemovesOnlyWhatIsThere) {
    data.SetAmount(ResourceType::Bill, 3);
    // Adding checks neither sign nor result, so 3 - 5 leaves a debt of -2.
    data.AddResources(ResourceType::Bill, -5);
    EXPECT_EQ(data.AvailableAmount(ResourceType::Bill), -2);

    data.SetAmount(ResourceType::Bill, 9.5f);
    // Removal is all or nothing: 9.5 does not cover 10, so the balance stays as it was instead of
    // dropping to 0. A balance of exactly 10 is enough.
    data.RemoveResources(ResourceType::Bill, 10);
    EXPECT_EQ(data.AvailableAmount(ResourceType::Bill), 9.5f);
    data.SetAmount(ResourceType::Bill, 10);
    data.RemoveResources(ResourceType::Bill, 10);
    EXPECT_EQ(data.AvailableAmount(ResourceType::Bill), 0);
}

TEST_F(ResourcesDataTest, AvailabilityAndMissingAmounts) {
    data.SetAmount(ResourceType::Gems, 7.5f);
    // 10 - 7.5 leaves 2.5 missing. With a surplus, as with 12 below, the answer is 0 and not a
    // negative number.
    EXPECT_EQ(data.MissingResources(ResourceType::Gems, 10), 2.5f);
    EXPECT_TRUE(data.AreResourcesAvailable(ResourceType::Gems, 7.5f));
    EXPECT_FALSE(data.AreResourcesAvailable(ResourceType::Gems, 7.6f));
    data.SetAmount(ResourceType::Gems, 12);
    EXPECT_EQ(data.MissingResources(ResourceType::Gems, 10), 0);

    data.SetAmount(ResourceType::Bill, 5);
    // An empty list asks for nothing and so counts as available.
    EXPECT_TRUE(data.CheckMultipleResourcesAvailable({}));
    EXPECT_TRUE(
        data.CheckMultipleResourcesAvailable({{ResourceType::Bill, 5}, {ResourceType::Gems, 12}}));
    // Bill and Gems are covered, but XP still has a balance of 0, and one shortfall fails the
    // whole list.
    EXPECT_FALSE(data.CheckMultipleResourcesAvailable(
        {{ResourceType::Bill, 5}, {ResourceType::XP, 1}, {ResourceType::Gems, 1}}));
}

TEST_F(ResourcesDataTest, LookupIsExactAndTakesTheFirstOfTwins) {
    // Only the case differs from the enumerator, which is enough for the lookup to miss it.
    data.Ressources[1].name = "gems";
    EXPECT_EQ(data.GetResourceIndexFromType(ResourceType::Gems), -1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Gems Notfound Update The enum of ResourceTypes"),
              1);
    data.AddResources(ResourceType::Gems, 4);  // abandoned
    // Both spellings are checked, so the amount cannot have landed under either key.
    EXPECT_FALSE(engine::Prefs::HasKey("ResourceAmountgems"));
    EXPECT_FALSE(engine::Prefs::HasKey("ResourceAmountGems"));

    ResourcesTypes twin = data.Ressources[0];
    twin.icon = "twin.png";
    data.Ressources.push_back(twin);
    EXPECT_EQ(data.GetResourceIndexFromType(ResourceType::Bill), 0);
    EXPECT_EQ(data.GetIcon(ResourceType::Bill), "textures/Bill.png");
}

TEST_F(ResourcesDataTest, DefinitionFieldsAndWorldObjects) {
    data.Ressources[2].customAddBtn = true;
    data.Ressources[2].AddBtn = "textures/add_xp.png";
    data.Ressources[2].SoundFX = eSounds::Collectible3;
    EXPECT_TRUE(data.HasCustomAddBtn(ResourceType::XP));
    EXPECT_EQ(data.GetAddBtn(ResourceType::XP), "textures/add_xp.png");
    EXPECT_EQ(data.GetAddBtn(ResourceType::Bill), "");
    EXPECT_EQ(data.GetSoundFx(ResourceType::XP), eSounds::Collectible3);
    // A definition that sets no sound answers with this default.
    EXPECT_EQ(data.GetSoundFx(ResourceType::Power), eSounds::Collectible2);

    // World objects are referred to by template name, so the name has to be registered before the
    // definition can resolve it.
    engine::TemplateRegistry::Get().Register({"FlyingGem", [](engine::GameObject&) {}});
    data.Ressources[1].resourceObject = "FlyingGem";
    EXPECT_TRUE(data.HasResourceObject(ResourceType::Gems));
    ASSERT_NE(data.GetResourceObject(ResourceType::Gems), nullptr);
    EXPECT_EQ(data.GetResourceObject(ResourceType::Gems)->name, "FlyingGem");
    EXPECT_FALSE(data.HasResourceObject(ResourceType::Bill));
    // Asking whether an object exists stays silent; only fetching a missing one logs the error and
    // returns null.
    EXPECT_EQ(log.CountContaining("No world object"), 0);
    EXPECT_EQ(data.GetResourceObject(ResourceType::Bill), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "No world object found for the resource Bill"), 1);
}

}  // namespace
