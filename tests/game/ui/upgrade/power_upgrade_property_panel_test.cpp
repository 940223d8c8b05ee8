/*
 * Drives one upgrade panel through its price text, its button lock and a purchase. A test sets the
 * fixture's property and the balances first, then makes a panel and calls SetData, which fills the
 * labels and decides whether the button can be pressed. A click raises the stored stat at once,
 * while the price is taken and the property's level goes up when the press ends, so the purchase
 * tests run ten frames before they look at the result. If the money has gone by then, the stat is
 * put back. Balances, stored counters and the player's global power live in shared managers, so
 * later balance changes reach a panel without another SetData.
 */
#include "game/ui/upgrade/power_upgrade_property_panel.h"

#include "tests/game/ui/upgrade/upgrade_fixture.h"

namespace {

using PanelTest = UpgradeFixture;
// The one-argument constructor fills all four channels with 1, which gives the opaque white
// expected of a cost that can be met.
constexpr glm::vec4 kWhite{1.f};

TEST_F(PanelTest, PriceTextsAreShortAndRounded) {
    struct Case {
        float cost;
        const char* text;
    };
    for (const Case c : {Case{999, "999"}, Case{1000, "1.00K"}, Case{1234567, "1.23M"},
                         Case{2.5f, "2"}, Case{3.5f, "4"}}) {
        // Has to come before SetData, which makes the text from the cost.
        First().initialCost = c.cost;
        PowerUpgradePropertyPanel* panel = MakePanel();
        panel->SetData(&set, nullptr, PowerPropertyType::PichaxePower);
        EXPECT_EQ(panel->CostText->text(), c.text) << c.cost;
        // No frame runs inside this loop, so the panel is destroyed on the spot and does not stay
        // alive beside the panel of the next case.
        engine::DestroyImmediate(&panel->gameObject());
    }
}

// The rounding of the price text also holds for the check and the charge. A balance of 2 is short
// of 2.5, yet the button is open, and 2 - 2 leaves exactly 0.
TEST_F(PanelTest, TwoAndAHalfIsChargedAsTwo) {
    First().initialCost = 2.5f;
    ResourcesManager::SetAmount(ResourceType::Bill, 2.f);
    PowerUpgradePropertyPanel* panel = MakePanel();
    panel->SetData(&set, nullptr, PowerPropertyType::PichaxePower);
    EXPECT_TRUE(panel->buttonUpgrade->interactable());
    panel->buttonUpgrade->Click();
    // Outlasts the press, at whose end the price is taken.
    Frames(10);
    EXPECT_FLOAT_EQ(ResourcesManager::AvailableAmount(ResourceType::Bill), 0.f);
    EXPECT_EQ(First().CurrentLevel(), 2);
}

TEST_F(PanelTest, AtTheMaximumTheCostReadsMaxInTheLockColour) {
    // 5 is the defaultMaxLevel that the fixture gives its properties, so there is no next level to
    // sell.
    First().SetCurrentLevel(5);
    // Far more than the price of 50, so the locked button and the lock colour can come from the
    // level alone.
    ResourcesManager::SetAmount(ResourceType::Bill, 1e6f);
    PowerUpgradePropertyPanel* panel = MakePanel();
    panel->SetData(&set, nullptr, PowerPropertyType::PichaxePower);
    EXPECT_EQ(panel->CostText->text(), "MAX");
    EXPECT_EQ(panel->CostText->color(), panel->lockColor);
    EXPECT_FALSE(panel->buttonUpgrade->interactable());
    EXPECT_EQ(panel->Level->text(), "Level 5");
    EXPECT_EQ(panel->Title->text(), "Axe Power");
}

TEST_F(PanelTest, AShortSpecialResourceLocksTheButtonButNotTheMainCost) {
    SpecialLevelRequirement special;
    // The property starts at level 1, so the extra requirement applies to the very first purchase.
    special.SpecificLevels = {1};
    // The special slots follow this order: slot 0 shows Gems and slot 1 shows XP. XP is met
    // exactly, 1 of 1, and stays white, while the 5 Gems are short. Each slot is coloured by its
    // own balance, but one short slot is enough to lock the button.
    special.resourcesNeeded = {{ResourceType::Gems, 5.f}, {ResourceType::XP, 1.f}};
    First().specialLevels = {special};
    ResourcesManager::SetAmount(ResourceType::Bill, 100.f);
    ResourcesManager::SetAmount(ResourceType::XP, 1.f);
    PowerUpgradePropertyPanel* panel = MakePanel();
    panel->SetData(&set, nullptr, PowerPropertyType::PichaxePower);
    EXPECT_FALSE(panel->buttonUpgrade->interactable());
    EXPECT_EQ(panel->CostText->color(), kWhite);
    EXPECT_EQ(panel->SpecialCostText[0]->color(), panel->lockColor);
    EXPECT_EQ(panel->SpecialCostText[1]->color(), kWhite);
    EXPECT_TRUE(panel->SpecialCost[0]->activeSelf());
    EXPECT_EQ(panel->SpecialCostText[0]->text(), "5");
    // No second SetData follows: the panel hears the balance change and opens the button by
    // itself.
    ResourcesManager::AddResources(ResourceType::Gems, 5.f);
    EXPECT_TRUE(panel->buttonUpgrade->interactable());
}

TEST_F(PanelTest, ABuyRaisesTheStatAtTheClickAndPaysAtTheEndOfThePress) {
    // 120 would pay for two levels at 50, so the button being locked right after the click comes
    // from the running press and not from a lack of money.
    ResourcesManager::SetAmount(ResourceType::Bill, 120.f);
    PowerUpgradePropertyPanel* panel = MakePanel();
    panel->SetData(&set, nullptr, PowerPropertyType::PichaxePower);
    const int power = StorageManager::Instance()->PowerLevel();
    panel->buttonUpgrade->Click();
    EXPECT_EQ(StorageManager::Instance()->PowerLevel(), power + 1);
    EXPECT_FALSE(panel->buttonUpgrade->interactable());
    EXPECT_FLOAT_EQ(ResourcesManager::AvailableAmount(ResourceType::Bill), 120.f);
    // The press ends within these frames, and 120 - 50 = 70 is left.
    Frames(10);
    EXPECT_FLOAT_EQ(ResourcesManager::AvailableAmount(ResourceType::Bill), 70.f);
    EXPECT_EQ(First().CurrentLevel(), 2);
    EXPECT_EQ(panel->Level->text(), "Level 2");
    EXPECT_TRUE(log.Has("Upgrade PlayerPichaxePower"));
}

TEST_F(PanelTest, ABalanceThatDropsDuringThePressBuysNothing) {
    // 60 covers the price of 50 at the click, but the 20 set during the press does not cover it at
    // the end. The purchase is then dropped whole: no charge, no new level, and the stat raised at
    // the click goes back down.
    ResourcesManager::SetAmount(ResourceType::Bill, 60.f);
    PowerUpgradePropertyPanel* panel = MakePanel();
    panel->SetData(&set, nullptr, PowerPropertyType::PichaxePower);
    const int power = StorageManager::Instance()->PowerLevel();
    // Computes the global power from the stored levels before it is read, so the figure kept below
    // is one that a recomputation after the rollback can return to.
    Player::Instance()->AddGlobalPower();
    const int global = Player::Instance()->GlobalPower();
    panel->buttonUpgrade->Click();
    // Shows that the click did move the figure; without this the equality after the press would
    // also hold if nothing had ever changed.
    EXPECT_NE(Player::Instance()->GlobalPower(), global);
    ResourcesManager::SetAmount(ResourceType::Bill, 20.f);
    Frames(10);
    EXPECT_EQ(StorageManager::Instance()->PowerLevel(), power);
    EXPECT_EQ(Player::Instance()->GlobalPower(), global);
    EXPECT_EQ(First().CurrentLevel(), 1);
    EXPECT_FLOAT_EQ(ResourcesManager::AvailableAmount(ResourceType::Bill), 20.f);
    EXPECT_FALSE(panel->buttonUpgrade->interactable());
}

// Stamina and StaminaRecovery are two of the three. The third is PichaxePower, whose click is seen
// to change the global power in the test before this one.
TEST_F(PanelTest, OnlyThreeUpgradesRecomputeTheGlobalPowerAtTheClick) {
    struct Case {
        PowerPropertyType type;
        bool recomputes;
    };
    const Case cases[] = {{PowerPropertyType::SuperPichaxePower, false},
                          {PowerPropertyType::SuperPichaxeProbability, false},
                          {PowerPropertyType::Stamina, true},
                          {PowerPropertyType::StaminaRecovery, true}};
    ResourcesManager::SetAmount(ResourceType::Bill, 1e6f);
    for (const Case c : cases) Add(c.type, 1.f);  // before any panel keeps a property
    for (const Case c : cases) {
        PowerUpgradePropertyPanel* panel = MakePanel();
        panel->SetData(&set, nullptr, c.type);
        // A marker written straight into the field. A recomputation overwrites it, so finding -1
        // after the click means that none took place.
        Player::Instance()->globalPower = -1;
        panel->buttonUpgrade->Click();
        EXPECT_EQ(Player::Instance()->GlobalPower() != -1, c.recomputes)
            << static_cast<int>(c.type);
        // Lets this press end before the next panel is made and the marker is written again.
        Frames(10);
    }
}

TEST_F(PanelTest, ATakenBackStaminaLevelLeavesTheAttackAsItWas) {
    Add(PowerPropertyType::Stamina, 30.f);
    // Exactly the price, so the click is accepted; the balance is emptied during the press to make
    // the payment fail.
    ResourcesManager::SetAmount(ResourceType::Bill, 30.f);
    PowerUpgradePropertyPanel* panel = MakePanel();
    panel->SetData(&set, nullptr, PowerPropertyType::Stamina);
    ::PlayerAttack& attack = Player::Instance()->PlayerAttack();
    const int level = StorageManager::Instance()->StaminaLevel();
    panel->buttonUpgrade->Click();
    EXPECT_EQ(StorageManager::Instance()->StaminaLevel(), level + 1);
    // A copy of the higher value. attack is a reference, so attack.maxStamina itself moves again
    // when the level is taken back.
    const float raised = attack.maxStamina;
    ResourcesManager::SetAmount(ResourceType::Bill, 0.f);
    Frames(10);
    EXPECT_EQ(StorageManager::Instance()->StaminaLevel(), level);
    EXPECT_LT(attack.maxStamina, raised);
    // The maximum has to match the stored level again, not just be lower than it was during the
    // press.
    EXPECT_FLOAT_EQ(attack.maxStamina, GameConfig::Instance()->CharacterSettings.StaminaMultiplier *
                                           static_cast<float>(level));
}

TEST_F(PanelTest, AnUnrelatedCurrencyChangeLeavesThePanelAlone) {
    ResourcesManager::SetAmount(ResourceType::Bill, 10.f);
    PowerUpgradePropertyPanel* panel = MakePanel();
    panel->SetData(&set, nullptr, PowerPropertyType::PichaxePower);
    // A colour the panel does not use here, as a marker. It survives the Gems change because this
    // price has no part in Gems, and the Bill change repaints it white, since 10 + 1e6 covers 50.
    panel->CostText->SetColor(glm::vec4(0.5f));
    ResourcesManager::AddResources(ResourceType::Gems, 1e6f);
    EXPECT_EQ(panel->CostText->color(), glm::vec4(0.5f));
    ResourcesManager::AddResources(ResourceType::Bill, 1e6f);
    EXPECT_EQ(panel->CostText->color(), kWhite);
}

TEST_F(PanelTest, TheFiguresFollowTheStoredCounters) {
    // The property itself starts at level 1, so "3/sec" can only come from this stored counter.
    // The next figure is the counter plus one.
    StorageManager::Instance()->SetStaminaRecovery(3);
    Add(PowerPropertyType::StaminaRecovery, 1.f);
    PowerUpgradePropertyPanel* panel = MakePanel();
    panel->SetData(&set, nullptr, PowerPropertyType::StaminaRecovery);
    EXPECT_EQ(panel->CurrentPowerText->text(), "3/sec");
    EXPECT_EQ(panel->NextPowerText->text(), "4/sec");
}

}  // namespace
