/*
 * Covers the queries and level changes that a set of power upgrades forwards to the property of a
 * given type, and the authoring commands that fill the set from a list of names. Levels live in
 * preferences under the property id, while affordability is judged against the balances reached
 * through ResourcesManager. The fixture therefore supplies both, and leaves out one type on
 * purpose to show the fallback to entry 0.
 */
#include "game/progression/power_upgrade_data.h"

#include <gtest/gtest.h>

#include "game/rewards/resources_manager.h"
#include "tests/game/progression/resource_definitions.h"
#include "tests/support/game_fixture.h"

namespace {

using Type = PowerUpgradeData::PropertyType;

// The title doubles as the unique id, which gives each entry built here its own saved level.
// Fields not set keep their defaults, so an entry starts at level 1 with a maximum of 10.
PowerUpgradeData::UpgradeDataProperties Entry(Type type, const char* title, float cost) {
    PowerUpgradeData::UpgradeDataProperties entry;
    entry.type = type;
    entry.property.Title = title;
    entry.property.uniqueID = title;
    entry.property.initialCost = cost;
    entry.description = std::string("about ") + title;
    return entry;
}

class PowerUpgradeDataTest : public GameFixture {
protected:
    PowerUpgradeDataTest() {
        // The manager holds a plain pointer to a member of this fixture. The destructor clears it,
        // since it would otherwise dangle once the fixture is gone.
        ResourcesManager::resourcesData = &resources;
        set.properties = {Entry(Type::PichaxePower, "power", 100),
                          Entry(Type::SuperPichaxePower, "super", 200),
                          Entry(Type::SuperPichaxeProbability, "chance", 300),
                          Entry(Type::Stamina, "stamina", 400)};  // no StaminaRecovery
    }
    ~PowerUpgradeDataTest() override { ResourcesManager::resourcesData = nullptr; }

    ResourcesData resources = FourResources();
    PowerUpgradeData set;
};

TEST_F(PowerUpgradeDataTest, AMissingTypeFallsBackToEntryZero) {
    EXPECT_EQ(set.GetPropertyTitle(Type::StaminaRecovery), "power");
    EXPECT_EQ(set.GetPropertyDescription(Type::StaminaRecovery), "about power");
    // The fallback applies to writes as well: raising the absent type lifts entry 0 from level 1
    // to 2.
    set.IncreasePropertyLevel(Type::StaminaRecovery);
    EXPECT_EQ(set.GetPropertyCurrentLevel(Type::PichaxePower), 2);
    EXPECT_EQ(set.GetPropertyTitle(Type::Stamina), "stamina");
}

TEST_F(PowerUpgradeDataTest, LevelChangesAreNotBounded) {
    set.properties[1].property.defaultMaxLevel = 2;
    // Three steps from level 1 reach 4 although the maximum is 2. Callers that need the limit have
    // to check it themselves or use TryUpgrade on the property.
    for (int i = 0; i < 3; ++i) set.IncreasePropertyLevel(Type::SuperPichaxePower);
    EXPECT_EQ(set.GetPropertyCurrentLevel(Type::SuperPichaxePower), 4);
    // Being past the maximum counts as being at it, so the test is not one for equality.
    EXPECT_TRUE(set.IsPropertyMaxLevel(Type::SuperPichaxePower));
    for (int i = 0; i < 6; ++i) set.DecreasePropertyLevel(Type::SuperPichaxePower);
    // Six steps down from 4 give -2; there is no floor at zero or at the default level.
    EXPECT_EQ(set.GetPropertyCurrentLevel(Type::SuperPichaxePower), -2);
}

TEST_F(PowerUpgradeDataTest, PerTypeQueriesReachTheirProperty) {
    // A reference into the vector, valid only while no entry is added or removed.
    UpgradeProperty& stamina = set.properties[3].property;
    stamina.initialValue = 10;
    stamina.valueAdditioner = 10;
    stamina.costAdditioner = 50;
    stamina.marketLevel = 1.5f;
    stamina.LevelRequired = 4;
    stamina.doesRequiredLevel = true;
    stamina.LocalizationKey = "upgrade.stamina";
    stamina.icon = "textures/upgrades/stamina.png";
    EXPECT_EQ(set.GetPropertyCurrentValue(Type::Stamina), 10);
    EXPECT_EQ(set.GetPropertyUpgradeCost(Type::Stamina), 400);
    // The stored level is still the default 1, so the next level adds one step: 10 + 10 = 20 for
    // the value and 400 + 50 = 450 for the cost.
    EXPECT_EQ(set.GetNextLevelValue(Type::Stamina), 20);
    EXPECT_EQ(set.GetNextLevelValueString(Type::Stamina), "20");
    EXPECT_EQ(set.GetNextLevelCost(Type::Stamina), 450);
    EXPECT_EQ(set.GetNextLevelCostString(Type::Stamina), "450");
    EXPECT_EQ(set.GetPropertyMaxLevel(Type::Stamina), 10);
    EXPECT_EQ(set.GetPropertyMarketLevel(Type::Stamina), 1.5f);
    EXPECT_EQ(set.GetPropertyLevelRequired(Type::Stamina), 4);
    EXPECT_TRUE(set.GetPropertyHasLevelRequired(Type::Stamina));
    EXPECT_EQ(set.GetLocalizationKey(Type::Stamina), "upgrade.stamina");
    EXPECT_EQ(set.GetPropertyIcon(Type::Stamina), "textures/upgrades/stamina.png");
    EXPECT_FALSE(set.DoesLevelRequireSpecialResources(Type::Stamina));
    EXPECT_TRUE(set.GetResourcesNeededForLevel(Type::Stamina).empty());
}

TEST_F(PowerUpgradeDataTest, AnyUpgradableIgnoresTheMaximum) {
    // The cheapest entry costs 100, so 99 buys nothing and 100 buys exactly that one.
    resources.SetAmount(ResourceType::Bill, 99);
    EXPECT_FALSE(set.IsAnyPropertyUpgradable());
    resources.SetAmount(ResourceType::Bill, 100);
    set.properties[0].property.SetCurrentLevel(10);  // at its maximum
    EXPECT_TRUE(set.IsPropertyMaxLevel(Type::PichaxePower));
    // Upgradable here means affordable: the maximum level does not enter into it, so a caller has
    // to ask both questions.
    EXPECT_TRUE(set.IsPropertyUpgradable(Type::PichaxePower));
    EXPECT_TRUE(set.IsAnyPropertyUpgradable());
    EXPECT_FALSE(set.IsPropertyUpgradable(Type::Stamina));
}

TEST_F(PowerUpgradeDataTest, TheAuthoringCommandAddsMissingTypesOnce) {
    set.properties.pop_back();  // no Stamina
    // Three entries are left. The first Stamina is appended at index 3, the second is skipped as a
    // duplicate, and so is PichaxePower. Speed matches no type and is appended at index 4 with the
    // zero type, without a duplicate message.
    set.propertiesToAdd = {"Stamina", "Stamina", "PichaxePower", "Speed"};
    set.UpdatePropertiesList();
    ASSERT_EQ(set.properties.size(), 5u);
    EXPECT_EQ(set.properties[3].type, Type::Stamina);
    EXPECT_EQ(set.properties[4].type, Type::PichaxePower);  // "Speed" is no type name
    // 32 hexadecimal digits and four hyphens.
    EXPECT_EQ(set.properties[3].property.uniqueID.size(), 36u);
    EXPECT_NE(set.properties[3].property.uniqueID, set.properties[4].property.uniqueID);
    EXPECT_EQ(set.properties[3].property.defaultMaxLevel, 10);
    EXPECT_TRUE(set.properties[3].description.empty());
    EXPECT_EQ(log.Count("Property 'Stamina' already exists. Skipping."), 1);
    EXPECT_EQ(log.Count("Property 'PichaxePower' already exists. Skipping."), 1);
    EXPECT_EQ(log.Count("UpdatePropertiesList finished"), 1);
}

TEST_F(PowerUpgradeDataTest, ResetButtonShowsWhileTheListDiffersFromTheTypes) {
    set.propertiesToAdd = {"Stamina"};
    // One name against five types counts as a difference.
    EXPECT_TRUE(set.ShowResetButton());
    set.ResetToEnumValues();
    EXPECT_EQ(set.propertiesToAdd,
              (std::vector<std::string>{"PichaxePower", "SuperPichaxePower",
                                        "SuperPichaxeProbability", "Stamina", "StaminaRecovery"}));
    EXPECT_FALSE(set.ShowResetButton());
    std::swap(set.propertiesToAdd[0], set.propertiesToAdd[4]);
    EXPECT_FALSE(set.ShowResetButton());  // the same names in another order
    // After the swap this slot held StaminaRecovery. The list still has five names, but Stamina is
    // now there twice and StaminaRecovery is gone, so comparing lengths alone would miss it.
    set.propertiesToAdd[0] = "Stamina";
    EXPECT_TRUE(set.ShowResetButton());
    EXPECT_EQ(PowerUpgradeData::GetFoldoutGroupName(set.properties[2]), "SuperPichaxeProbability");
}

}  // namespace
