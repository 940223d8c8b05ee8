/*
 * These tests cover a pool manager that keeps one pool per item kind, each built from a template
 * and a quantity. Baking creates a holder object per kind with inactive copies beneath it;
 * spawning hands out the first free copy in creation order and grows the pool by one when none is
 * free; returning switches a copy off and puts it back under its holder. Objects the pool did not
 * create can be parked that way but never come out again. The last tests load the definitions from
 * JSON and check how faults are reported.
 */
#include "game/services/pool_manager.h"

#include "engine/core/object_template.h"
#include "tests/game/progression/broken_copy.h"
#include "tests/support/game_fixture.h"
#include "tests/support/scratch_dir.h"

namespace {

class PoolManagerTest : public GameFixture {
protected:
    PoolManagerTest() {
        coin = {"Coin", [](engine::GameObject&) {}};
        manager = engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
    }
    void Define(ePoolItem kind, int quantity) {
        // The definition points at the fixture's template rather than copying it, so that member
        // has to outlive the manager's use of it.
        manager->PoolItems[kind] = PoolDefinition{&coin, quantity};
    }

    engine::ObjectTemplate coin;
    PoolManager* manager = nullptr;
};

TEST_F(PoolManagerTest, PrebakeBuildsHoldersAndInactiveCopies) {
    Define(ePoolItem::FlyingUICoin, 3);
    manager->Prebake();
    engine::Transform* holder = manager->transform().Find("PoolHolder");
    ASSERT_NE(holder, nullptr);
    engine::Transform* coinPool = holder->Find("Coin Pool");
    ASSERT_NE(coinPool, nullptr);
    EXPECT_EQ(coinPool->childCount(), 3);
    EXPECT_FALSE(coinPool->firstChild()->gameObject().activeSelf());
    // Baking again replaces everything.
    manager->Prebake();
    // The frame lets the first bake's holder actually go away before the children are counted; one
    // remaining child shows that the second bake replaced it.
    Frame();
    EXPECT_EQ(manager->transform().childCount(), 1);
}

TEST_F(PoolManagerTest, GrowsByOneAndReusesTheFirstCreated) {
    Define(ePoolItem::FlyingUICoin, 3);
    manager->Prebake();
    std::vector<engine::GameObject*> taken;
    // Three copies were baked and four are requested, so the fourth request makes a new one and
    // the pool size becomes 4.
    for (int i = 0; i < 4; ++i) taken.push_back(manager->SpawnObject(ePoolItem::FlyingUICoin));
    EXPECT_EQ(manager->AllPools.Find(ePoolItem::FlyingUICoin)->size(), 4u);
    for (auto* o : taken) EXPECT_TRUE(o->activeSelf());
    for (auto* o : taken) manager->BackToPool(o, ePoolItem::FlyingUICoin);
    EXPECT_FALSE(taken[3]->activeSelf());
    // All four are free again, and the earliest created wins over the one returned last.
    EXPECT_EQ(manager->SpawnObject(ePoolItem::FlyingUICoin), taken[0]);
    // Returning the middle one makes it the next, ahead of later ones.
    manager->SpawnObject(ePoolItem::FlyingUICoin);
    manager->BackToPool(taken[1], ePoolItem::FlyingUICoin);
    manager->BackToPool(taken[1], ePoolItem::FlyingUICoin);  // twice is harmless
    // Copies 0 and 1 were out when copy 1 came back twice. Had the second return queued it again,
    // the next request would yield copy 1 once more instead of copy 2.
    EXPECT_EQ(manager->SpawnObject(ePoolItem::FlyingUICoin), taken[1]);
    EXPECT_EQ(manager->SpawnObject(ePoolItem::FlyingUICoin), taken[2]);
}

TEST_F(PoolManagerTest, TheFirstFreeInCreationOrderComesNextInALargePool) {
    Define(ePoolItem::FlyingUICoin, 150);
    manager->Prebake();
    std::vector<engine::GameObject*> taken;
    for (int i = 0; i < 150; ++i) taken.push_back(manager->SpawnObject(ePoolItem::FlyingUICoin));
    // The returns are deliberately out of order, so a pool that followed return order would give
    // 140 first, while creation order gives 3 and then 64.
    for (int i : {140, 65, 3, 64, 149}) manager->BackToPool(taken[i], ePoolItem::FlyingUICoin);
    for (int i : {3, 64}) EXPECT_EQ(manager->SpawnObject(ePoolItem::FlyingUICoin), taken[i]);
    manager->BackToPool(taken[0], ePoolItem::FlyingUICoin);  // below the ones still free
    // After 3 and 64 have left, the free set is 65, 140 and 149, and the return of 0 puts it in
    // front. These four requests empty the pool without growing it, so the next one makes copy
    // 151.
    for (int i : {0, 65, 140, 149})
        EXPECT_EQ(manager->SpawnObject(ePoolItem::FlyingUICoin), taken[i]);
    EXPECT_EQ(manager->AllPools.Find(ePoolItem::FlyingUICoin)->size(), 150u);
    manager->SpawnObject(ePoolItem::FlyingUICoin);
    EXPECT_EQ(manager->AllPools.Find(ePoolItem::FlyingUICoin)->size(), 151u);
}

TEST_F(PoolManagerTest, ReturningManyAtOnceLeavesWhatReturningEachLeaves) {
    // With a quantity of 0 each of the six spawns below grows the pool, so the objects in the
    // taken list are in creation order.
    Define(ePoolItem::FlyingUICoin, 0);
    manager->Prebake();
    engine::GameObject* holder = manager->PoolHolderType.Find(ePoolItem::FlyingUICoin)->get();
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    parent->transform().SetPosition({3, 0, 0});
    std::vector<engine::GameObject*> taken;
    for (int i = 0; i < 6; ++i) {
        taken.push_back(manager->SpawnObject(ePoolItem::FlyingUICoin));
        // Passing false keeps the local placement, and the next line sets it relative to the
        // parent. Copy 4 thus stands at world (3, 4, 0), which is the position checked after its
        // return.
        taken.back()->transform().SetParent(&parent->transform(), false);
        taken.back()->transform().SetLocalPosition({0, static_cast<float>(i), 0});
    }
    engine::GameObject* stranger = engine::GameObject::Create("Stranger");
    // The batch mixes own copies out of order with a null and an object from outside the pool: the
    // null is skipped, and the outsider is parked like the rest.
    std::vector<engine::GameObject*> back{taken[4], taken[1], nullptr, stranger, taken[2]};
    manager->BackToPool(back, ePoolItem::FlyingUICoin);
    for (engine::GameObject* o : {taken[4], taken[1], stranger, taken[2]}) {
        EXPECT_FALSE(o->activeSelf());
        EXPECT_EQ(o->transform().parent(), &holder->transform());
    }
    EXPECT_FLOAT_EQ(taken[4]->transform().position().x, 3.f);  // the world placement stays
    EXPECT_FLOAT_EQ(taken[4]->transform().position().y, 4.f);
    // Appended under the holder in the order given.
    EXPECT_EQ(holder->transform().GetChild(0), &taken[4]->transform());
    EXPECT_EQ(holder->transform().GetChild(1), &taken[1]->transform());
    EXPECT_EQ(holder->transform().GetChild(2), &stranger->transform());
    EXPECT_EQ(holder->transform().GetChild(3), &taken[2]->transform());
    // Copy 0 was not in the batch, so it must still be out.
    EXPECT_TRUE(taken[0]->activeSelf());
    // The first free in creation order comes next, and a stranger never.
    EXPECT_EQ(manager->SpawnObject(ePoolItem::FlyingUICoin), taken[1]);
    EXPECT_EQ(manager->SpawnObject(ePoolItem::FlyingUICoin), taken[2]);
    EXPECT_EQ(manager->SpawnObject(ePoolItem::FlyingUICoin), taken[4]);
    // Copies 1, 2 and 4 have been handed out again and the parked outsider does not count as free,
    // so this request creates the seventh copy.
    engine::GameObject* fresh = manager->SpawnObject(ePoolItem::FlyingUICoin);
    EXPECT_NE(fresh, stranger);
    EXPECT_EQ(manager->AllPools.Find(ePoolItem::FlyingUICoin)->size(), 7u);
}

TEST_F(PoolManagerTest, AnObjectMadeInAFreedObjectsSlotIsStillAStranger) {
    Define(ePoolItem::FlyingUICoin, 2);
    manager->Prebake();
    engine::GameObject* a = manager->SpawnObject(ePoolItem::FlyingUICoin);
    engine::GameObject* b = manager->SpawnObject(ePoolItem::FlyingUICoin);
    // The slot number has to be read before the object is destroyed, because the pointer is dead
    // afterwards.
    const uint32_t slot = a->handle().index;
    engine::DestroyImmediate(a);
    engine::GameObject* stranger = engine::GameObject::Create("Stranger");
    ASSERT_EQ(stranger->handle().index, slot);  // the registry reuses the slot
    Pool& pool = *manager->AllPools.Find(ePoolItem::FlyingUICoin);
    // The newcomer shares its slot index with a copy the pool once owned, so the index alone
    // cannot prove ownership. Release must answer false here and true for the copy that is still
    // alive.
    EXPECT_FALSE(pool.Release(stranger));
    EXPECT_TRUE(pool.Release(b));
    // The destroyed copy came first in creation order, yet its entry must be passed over in favour
    // of the living one.
    EXPECT_EQ(manager->SpawnObject(ePoolItem::FlyingUICoin), b);
}

// An object asked for inactive comes from the same pool in the same order, and is never
// switched on on its way out: nothing on it hears an OnEnable.
TEST_F(PoolManagerTest, AnObjectAskedForInactiveIsNeverSwitchedOn) {
    struct Counter : engine::Component {
        int enabled = 0;
        void OnEnable() override { ++enabled; }
    };
    // The template is replaced before baking, so each copy gets its own counter.
    coin = {"Coin", [](engine::GameObject& root) { root.AddComponent<Counter>(); }};
    Define(ePoolItem::FlyingUICoin, 2);
    manager->Prebake();
    // Each copy was made active and then parked: one OnEnable each so far.
    engine::GameObject* first = manager->SpawnInactive(ePoolItem::FlyingUICoin);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->GetComponent<Counter>()->enabled, 1);
    engine::GameObject* second = manager->SpawnObject(ePoolItem::FlyingUICoin);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->activeSelf());
    // One OnEnable came from baking and the second from being switched on by this spawn, which is
    // the difference from the inactive request above.
    EXPECT_EQ(second->GetComponent<Counter>()->enabled, 2);
    manager->BackToPool(first, ePoolItem::FlyingUICoin);
    // The object was never active while it was out, so its return cannot depend on the active flag
    // to mark it free.
    EXPECT_EQ(manager->SpawnInactive(ePoolItem::FlyingUICoin), first);  // handed out again
    EXPECT_EQ(first->GetComponent<Counter>()->enabled, 1);
}

TEST_F(PoolManagerTest, FirstRequestForUnbakedKindBuildsItsPool) {
    Define(ePoolItem::Axe, 5);
    engine::GameObject* axe = manager->SpawnObject(ePoolItem::Axe);
    ASSERT_NE(axe, nullptr);
    EXPECT_TRUE(axe->activeSelf());
    // The definition asks for 5 but the pool holds 1: a pool built on first request ignores the
    // quantity and grows on demand.
    EXPECT_EQ(manager->AllPools.Find(ePoolItem::Axe)->size(), 1u);
    EXPECT_NE(manager->PoolHolderType.Find(ePoolItem::Axe), nullptr);
}

TEST_F(PoolManagerTest, ForeignObjectsAreParkedButNeverHandedOut) {
    Define(ePoolItem::FlyingUICoin, 1);
    manager->Prebake();
    engine::GameObject* stranger = engine::GameObject::Create("Stranger");
    manager->BackToPool(stranger, ePoolItem::FlyingUICoin);
    EXPECT_FALSE(stranger->activeSelf());
    EXPECT_EQ(stranger->transform().parent()->gameObject().name(), "Coin Pool");
    // The pool holds one copy, so the first request takes that and the second has to grow; neither
    // may fall back on the parked outsider.
    EXPECT_NE(manager->SpawnObject(ePoolItem::FlyingUICoin), stranger);
    EXPECT_NE(manager->SpawnObject(ePoolItem::FlyingUICoin), stranger);

    engine::GameObject* other = engine::GameObject::Create("Other");
    manager->BackToPool(other, ePoolItem::Axe);  // no such pool: untouched
    EXPECT_TRUE(other->activeSelf());
}

TEST_F(PoolManagerTest, UndefinedKindIsAConfigurationError) {
    // An undefined kind yields null plus one log line, so callers have to check the result.
    EXPECT_EQ(manager->SpawnObject(ePoolItem::DamageTextEffect), nullptr);
    EXPECT_EQ(log.CountContaining("no pool is defined"), 1);
}

TEST_F(PoolManagerTest, DefinitionsFileResolvesTemplatesByName) {
    engine::TemplateRegistry::Get().Register(coin);
    engine::testing::ScratchDir dir;
    // The two lists run in parallel: keyData[i] names the kind that valueData[i] defines.
    auto file = dir.Write("Pools.json", R"({"TypeLoad": "DontDestroy", "PoolItems": {
        "keyData": ["FlyingUICoin", "Axe"],
        "valueData": [{"Template": "Coin", "Quantity": 2}, {"Template": "NoSuch", "Quantity": 1}]}})");
    auto loaded = PoolDefinitionsAsset::Load(file.string());
    ASSERT_TRUE(loaded) << loaded.Error().message;
    loaded->ApplyTo(*manager);
    EXPECT_EQ(manager->TypeLoad, SceneType::DontDestroy);
    ASSERT_NE(manager->PoolItems.Find(ePoolItem::FlyingUICoin), nullptr);
    EXPECT_EQ(manager->PoolItems.Find(ePoolItem::FlyingUICoin)->Quantity, 2);
    // Without a list of known templates, loading accepts any name. The lookup happens when the
    // definitions are applied, and an entry whose template is missing is dropped with a log line
    // while the others stay.
    EXPECT_EQ(manager->PoolItems.Find(ePoolItem::Axe), nullptr);
    EXPECT_EQ(log.CountContaining("no object template named 'NoSuch'"), 1);

    // The lists also differ in length here, one key against no values, but the unknown kind is
    // what the error has to name.
    auto bad = dir.Write("Bad.json", R"({"PoolItems": {"keyData": ["Coins"], "valueData": []}})");
    auto broken = PoolDefinitionsAsset::Load(bad.string());
    ASSERT_FALSE(broken);
    EXPECT_NE(broken.Error().message.find("PoolItems.keyData[0]"), std::string::npos);
    EXPECT_NE(broken.Error().message.find("Bad.json"), std::string::npos);
}

TEST_F(PoolManagerTest, GivenTheTemplatesThereAreAnUnknownNameIsRefusedAtLoad) {
    engine::testing::ScratchDir dir;
    auto file = dir.Write("Pools.json", R"({"PoolItems": {
        "keyData": ["FlyingUICoin", "Axe"],
        "valueData": [{"Template": "Coin", "Quantity": 2}, {"Template": "Axes", "Quantity": 1}]}})");
    // Given the known names, the loader itself rejects the misspelt one, quoting the entry's index
    // and the accepted choices in the order passed in.
    const std::string_view templates[] = {"Coin", "Axe"};
    auto loaded = PoolDefinitionsAsset::Load(file.string(), templates);
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.Error().message,
              file.string() +
                  ": PoolItems.valueData[1].Template: expected one of Coin, Axe, found \"Axes\"");
    // The same file now loads, so the refusal depended on the name list alone.
    const std::string_view both[] = {"Coin", "Axes"};
    EXPECT_TRUE(PoolDefinitionsAsset::Load(file.string(), both));
}

TEST_F(PoolManagerTest, BrokenDefinitionsNameTheFileAndTheField) {
    // Each row gives a label, the path of one field, the value put there and the fragments the
    // error must contain. The row with no value removes the fifth definition, leaving 4 for 5
    // keys. Quantities may run from 0 to 10000.
    ExpectBreakagesNamed(
        "Pools.json",
        {
            {"unknown load type", "/TypeLoad", "Always", {"TypeLoad", "Always"}},
            {"misspelt load type", "/TypeLod", "DontDestroy", {"TypeLod", "unknown field"}},
            {"negative quantity",
             "/PoolItems/valueData/2/Quantity",
             -1,
             {"PoolItems.valueData[2].Quantity", "from 0 to 10000"}},
            {"huge quantity",
             "/PoolItems/valueData/0/Quantity",
             1000000000,
             {"PoolItems.valueData[0].Quantity",
              "expected an integer from 0 to 10000, found 1000000000"}},
            {"misspelt entry field",
             "/PoolItems/valueData/0/Quantty",
             4,
             {"PoolItems.valueData[0].Quantty", "unknown field"}},
            {"a kind without a definition",
             "/PoolItems/valueData/4",
             std::nullopt,
             {"PoolItems.valueData", "as many entries as keyData (5), found 4"}},
        },
        [](const std::string& path) { return PoolDefinitionsAsset::Load(path); });
}

}  // namespace
