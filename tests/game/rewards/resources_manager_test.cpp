/*
 * Exercises the static currency functions on four hand-made resource definitions. The fixture
 * supplies the definitions and listens for currency changes, reading the balance inside the
 * handler, so a test can see both which kinds were announced and whether the new amount was
 * already stored. The tests cover adding, setting and removing, refused removals, the first-earned
 * marks, and what happens when one definition or the whole set is absent.
 */
#include "game/rewards/resources_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/prefs/prefs.h"
#include "game/foundation/data_manager.h"
#include "tests/game/progression/resource_definitions.h"
#include "tests/support/game_fixture.h"

namespace {

using engine::Prefs::GetInt;
using engine::Prefs::HasKey;

class ResourcesManagerTest : public GameFixture {
protected:
    ResourcesManagerTest() {
        ResourcesManager::resourcesData = &data;
        token = ResourcesManager::OnCurrencyChange.Subscribe([this](ResourceType type) {
            changes.push_back(type);
            // Read during the event on purpose: an announcement made before the write would record
            // the old balance.
            balanceSeen = ResourcesManager::AvailableAmount(type);
        });
    }
    // The handler captures this fixture and resourcesData points at its member, so both static
    // links must be cut before the fixture goes.
    ~ResourcesManagerTest() override {
        ResourcesManager::OnCurrencyChange.Unsubscribe(token);
        ResourcesManager::resourcesData = nullptr;
    }

    ResourcesData data = FourResources();
    engine::EventToken token;
    std::vector<ResourceType> changes;
    // Starts at -1, a value no test expects, so a missing event cannot pass for a balance of 0.
    float balanceSeen = -1;
};

TEST_F(ResourcesManagerTest, TakesTheDefinitionsFromTheDataManagerWhenCreated) {
    // Clears the pointer set by the fixture, so only the creation of the component can fill it
    // again.
    ResourcesManager::resourcesData = nullptr;
    DataManager::Initialize(nullptr, &data, nullptr, nullptr, nullptr);
    engine::GameObject::Create("Managers")->AddComponent<ResourcesManager>();
    EXPECT_EQ(ResourcesManager::resourcesData, &data);
    // The DataManager would otherwise keep a pointer to the fixture's data after the test.
    DataManager::Initialize(nullptr, nullptr, nullptr, nullptr, nullptr);
}

TEST_F(ResourcesManagerTest, AnnouncesEveryChangeAfterStoringIt) {
    ResourcesManager::AddResources(ResourceType::Bill, 12.5f);
    EXPECT_EQ(balanceSeen, 12.5f);
    // Adding 0 changes nothing but is still announced, which is why Bill stands three times at the
    // head of the expected list.
    ResourcesManager::AddResources(ResourceType::Bill, 0);
    // A negative amount is accepted: 12.5 + 0 - 2.5 leaves 10.
    ResourcesManager::AddResources(ResourceType::Bill, -2.5f);
    EXPECT_EQ(balanceSeen, 10);
    ResourcesManager::SetAmount(ResourceType::XP, 0);  // already 0: still announced
    ResourcesManager::RemoveResources(ResourceType::Bill, 10);
    EXPECT_EQ(balanceSeen, 0);
    const std::vector<ResourceType> expected{ResourceType::Bill, ResourceType::Bill,
                                             ResourceType::Bill, ResourceType::XP,
                                             ResourceType::Bill};
    EXPECT_EQ(changes, expected);
}

TEST_F(ResourcesManagerTest, ReportsEachStoredChangeWithItsSignedAmount) {
    struct Entry {
        ResourceType type;
        ResourcesManager::BalanceChange how;
        float amount;
        float balance;
    };
    std::vector<Entry> entries;
    engine::Subscriptions subs;
    subs.Add(ResourcesManager::OnBalanceChanged,
             [&](ResourceType t, ResourcesManager::BalanceChange how, float amount) {
                 entries.push_back({t, how, amount, ResourcesManager::AvailableAmount(t)});
             });
    ResourcesManager::AddResources(ResourceType::Bill, 12.5f);
    // Only 12.5 is there, so the removal of 20 is dropped whole and the balance is not run down to
    // 0.
    ResourcesManager::RemoveResources(ResourceType::Bill, 20);  // refused: not reported
    ResourcesManager::RemoveResources(ResourceType::Bill, 10);
    // The balance is 12.5 - 10 = 2.5 at this point, so setting 7 is reported as the difference of
    // 4.5 and not as 7.
    ResourcesManager::SetAmount(ResourceType::Bill, 7.f);
    using How = ResourcesManager::BalanceChange;
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].how, How::Added);
    EXPECT_EQ(entries[0].amount, 12.5f);
    EXPECT_EQ(entries[0].balance, 12.5f) << "reported after the balance is stored";
    EXPECT_EQ(entries[1].how, How::Removed);
    EXPECT_EQ(entries[1].amount, -10.f);
    EXPECT_EQ(entries[2].how, How::Set);
    EXPECT_EQ(entries[2].amount, 4.5f) << "the change from 2.5 to 7";
    for (const Entry& e : entries) EXPECT_EQ(e.type, ResourceType::Bill);
}

TEST_F(ResourcesManagerTest, ARefusedRemovalChangesAndAnnouncesNothing) {
    ResourcesManager::SetAmount(ResourceType::Gems, 9);
    // SetAmount above has announced Gems already; that entry must go before the refusal can be
    // checked.
    changes.clear();
    ResourcesManager::RemoveResources(ResourceType::Gems, 10);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(ResourcesManager::AvailableAmount(ResourceType::Gems), 9);
    ResourcesManager::AddResources(ResourceType::Gems, 1);
    // The balance is now 9 + 1 = 10, and a removal of exactly the whole balance is allowed.
    ResourcesManager::RemoveResources(ResourceType::Gems, 10);
    EXPECT_EQ(ResourcesManager::AvailableAmount(ResourceType::Gems), 0);
    EXPECT_EQ(changes, (std::vector<ResourceType>{ResourceType::Gems, ResourceType::Gems}));
}

TEST_F(ResourcesManagerTest, MarksEachKindOnceWhenFirstEarned) {
    EXPECT_FALSE(HasKey("resourceUnlockedXP"));
    ResourcesManager::SetAmount(ResourceType::XP, 3);  // setting is not earning
    EXPECT_FALSE(HasKey("resourceUnlockedXP"));
    ResourcesManager::AddResources(ResourceType::XP, 5);
    EXPECT_EQ(GetInt("resourceUnlockedXP", 0), 1);
    // Any value but 1 would do as a marker: if the second earning wrote the key again, the 7 would
    // be gone.
    engine::Prefs::SetInt("resourceUnlockedXP", 7);
    ResourcesManager::AddResources(ResourceType::XP, 5);
    EXPECT_EQ(GetInt("resourceUnlockedXP", 0), 7);  // an existing key is left alone
    EXPECT_EQ(ResourcesManager::UnlockedKey(ResourceType::Gems), "resourceUnlockedGems");
}

TEST_F(ResourcesManagerTest, AKindWithoutDefinitionIsReportedAndAbandoned) {
    data.Ressources.erase(data.Ressources.begin() + 3);  // no Power
    // The kind is marked as unlocked first and its definition looked up afterwards, so the mark
    // stays although no balance is stored and nothing is announced.
    ResourcesManager::AddResources(ResourceType::Power, 5);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(GetInt("resourceUnlockedPower", 0), 1);  // written before the lookup
    EXPECT_FALSE(HasKey("ResourceAmountPower"));
    EXPECT_GE(log.Count("Power Notfound Update The enum of ResourceTypes"), 1);
    ResourcesManager::SetAmount(ResourceType::Power, 5);
    EXPECT_TRUE(changes.empty());
}

TEST_F(ResourcesManagerTest, QueriesAnswerFromTheBalances) {
    ResourcesManager::SetAmount(ResourceType::Gems, 12.5f);
    // A surplus gives 0 and not -2.5; with 7.5 in hand the same question gives the shortfall of
    // 2.5.
    EXPECT_EQ(ResourcesManager::MissingResources(ResourceType::Gems, 10), 0);
    ResourcesManager::SetAmount(ResourceType::Gems, 7.5f);
    EXPECT_EQ(ResourcesManager::MissingResources(ResourceType::Gems, 10), 2.5f);
    EXPECT_TRUE(ResourcesManager::AreResourcesAvailable(ResourceType::Gems, 7));
    EXPECT_FALSE(ResourcesManager::AreResourcesAvailable(ResourceType::Gems, 8));
    // An empty list of costs counts as affordable.
    EXPECT_TRUE(ResourcesManager::CheckMultipleResourcesAvailable({}));
    // Gems cover their share with 7.5 against 1, but Bill has nothing, and one short kind is
    // enough to fail the whole list.
    EXPECT_FALSE(ResourcesManager::CheckMultipleResourcesAvailable(
        {{ResourceType::Gems, 1}, {ResourceType::Bill, 1}}));
    EXPECT_EQ(ResourcesManager::GetIcon(ResourceType::XP), "textures/XP.png");
}

TEST_F(ResourcesManagerTest, CurrencyChangeRaisesWithTheKindOnly) {
    // Raises the event by hand without touching a balance, and the empty log shows that no
    // definition was reported as absent.
    ResourcesManager::CurrencyChange(ResourceType::Power);
    EXPECT_EQ(changes, std::vector<ResourceType>{ResourceType::Power});
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ResourcesManagerTest, CounterPositionIsTheFirstOfItsKindOrTheDefault) {
    auto* managerObject = engine::GameObject::Create("Managers");
    ResourcesManager* manager = managerObject->AddComponent<ResourcesManager>();
    using engine::ui::RectTransform;
    RectTransform* first = &RectTransform::Ensure(*engine::GameObject::Create("GemsCounter"));
    RectTransform* second = &RectTransform::Ensure(*engine::GameObject::Create("GemsCounter2"));
    RectTransform* fallback = &RectTransform::Ensure(*engine::GameObject::Create("Default"));
    // Two entries of the same kind: the search stops at the first, so the order of this list
    // decides. XP has no entry and falls back to defaultRectPos.
    manager->resourceRectPos = {{ResourceType::Gems, first}, {ResourceType::Gems, second}};
    manager->defaultRectPos = fallback;
    EXPECT_EQ(manager->GetResourceUITargetTransform(ResourceType::Gems), first);
    EXPECT_EQ(manager->GetResourceUITargetTransform(ResourceType::XP), fallback);
}

TEST_F(ResourcesManagerTest, WithoutDefinitionsNothingChanges) {
    ResourcesManager::resourcesData = nullptr;
    // Without definitions the call must return early: no event is raised, the balance reads as 0,
    // and the cause is logged at least once.
    ResourcesManager::AddResources(ResourceType::Bill, 5);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(ResourcesManager::AvailableAmount(ResourceType::Bill), 0);
    EXPECT_GE(log.CountContaining("no resource definitions"), 1);
}

}  // namespace
