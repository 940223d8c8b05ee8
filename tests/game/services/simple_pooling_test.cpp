/*
 * These tests cover a pool component for a single template that fills itself with 100 copies,
 * grows by one when all are out and accepts back only its own objects.
 */
#include "game/services/simple_pooling.h"

#include "tests/support/game_fixture.h"

namespace {

using SimplePoolingTest = GameFixture;

TEST_F(SimplePoolingTest, MakesHundredCopiesAndGrowsWhenAllAreOut) {
    engine::ObjectTemplate bullet{"Bullet", [](engine::GameObject&) {}};
    engine::GameObject* host = engine::GameObject::Create("Gun");
    // The host stays inactive until the template is set; the copies are counted once it is on.
    host->SetActive(false);
    auto* pool =
        host->AddComponentWith<SimplePooling>([&](SimplePooling& p) { p.template_ = &bullet; });
    host->SetActive(true);
    ASSERT_EQ(pool->Pool.size(), 100u);
    for (int i = 0; i < 100; ++i) pool->Spawn();
    engine::GameObject* extra = pool->Spawn();
    EXPECT_EQ(pool->Pool.size(), 101u);
    EXPECT_TRUE(extra->activeSelf());
    pool->BackToPool(extra);
    EXPECT_FALSE(extra->activeSelf());
    // The first 100 are still out, so the returned extra is the only free copy.
    EXPECT_EQ(pool->Spawn(), extra);
}

TEST_F(SimplePoolingTest, ForeignObjectIsLeftActiveWithAWarning) {
    engine::ObjectTemplate t{"T", nullptr};
    auto* pool = engine::GameObject::Create("Host")->AddComponentWith<SimplePooling>(
        [&](SimplePooling& p) { p.template_ = &t; });
    engine::GameObject* foo = engine::GameObject::Create("Foo");
    pool->BackToPool(foo);
    // An outsider is not parked here, unlike in PoolManager.
    EXPECT_TRUE(foo->activeSelf());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Element - Foo not contains in pool!"), 1);
}

}  // namespace
