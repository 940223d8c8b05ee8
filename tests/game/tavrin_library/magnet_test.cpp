/*
 * Checks how Magnet collects items on its layers, pulls those in range towards itself and destroys
 * the ones that arrive. The list is taken at Start, while pulling depends on a switch that is off
 * at first, so the order of creating items, enabling the magnet and running frames decides what
 * each test sees. The magnet stands at the origin, which makes an item's x its distance.
 */
#include "game/tavrin_library/magnet.h"

#include "engine/core/scene.h"
#include "tests/support/game_fixture.h"

using TavrinLibrary::Tools::Physics::Magnet;

namespace {

constexpr float kStep = 0.125f;
constexpr int kCoins = 8;

class MagnetTest : public GameFixture {
protected:
    engine::GameObject* Item(const char* name, glm::vec3 at, int layer = kCoins) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetLayer(layer);
        go->transform().SetPosition(at);
        return go;
    }
    Magnet* MakeMagnet() {
        engine::GameObject* go = engine::GameObject::Create("magnet");
        return go->AddComponentWith<Magnet>(
            [](Magnet& m) { m.SetLayerMask(engine::LayerMask::Of(kCoins)); });
    }
};

TEST_F(MagnetTest, AnItemWithinTheCaptureRadiusIsDestroyedOnTheFirstEnabledFrame) {
    // The Ref turns false once the object is destroyed, where a plain pointer would dangle.
    engine::Ref<engine::GameObject> close = Item("close", {0.05f, 0, 0});
    Magnet* magnet = MakeMagnet();
    Frame(kStep);  // Start takes the list; the magnet is still off
    EXPECT_TRUE(close);
    EXPECT_EQ(magnet->items().size(), 1u);
    magnet->SetEnableMagnet(true);
    Frame(kStep);
    EXPECT_FALSE(close);
    // A captured item leaves the list in the same frame.
    EXPECT_TRUE(magnet->items().empty());
}

TEST_F(MagnetTest, ItemsInRangeMoveByTheirSpeedTimesTheFrameAndSpeedUp) {
    engine::GameObject* near = Item("near", {2, 0, 0});
    engine::GameObject* far = Item("far", {6, 0, 0});
    Magnet* magnet = MakeMagnet();
    // Enabled before its first frame, the magnet both takes its list and pulls within that frame.
    magnet->SetEnableMagnet(true);
    Frame(kStep);
    // 0.125 × 3 of the way in; then 0.125 × 3.1 of what is left.
    EXPECT_FLOAT_EQ(near->transform().position().x, 2.f * (1.f - 0.375f));
    // Speed grows by 0.1 with each pull, after the move that used the old value. The first move
    // leaves 2 × 0.625 = 1.25.
    EXPECT_FLOAT_EQ(magnet->items()[0].speed, 3.1f);
    Frame(kStep);
    EXPECT_FLOAT_EQ(near->transform().position().x, 1.25f * (1.f - 0.125f * 3.1f));
    EXPECT_EQ(far->transform().position(), glm::vec3(6, 0, 0));
    // The item at distance 6 is listed but out of range, so it neither moves nor gains speed.
    EXPECT_FLOAT_EQ(magnet->items()[1].speed, 3.f);
}

TEST_F(MagnetTest, TheListIsTakenOnceFromTheMaskedLayersWithoutTheMagnetsOwnObjects) {
    Item("coin", {1, 0, 0});
    Item("wall", {1, 0, 0}, 0);
    Magnet* magnet = MakeMagnet();
    // The magnet and its child are put on the coin layer on purpose. If they were listed, the
    // magnet would capture itself at distance zero.
    magnet->gameObject().SetLayer(kCoins);
    engine::GameObject* child = engine::GameObject::Create("child", &magnet->transform());
    child->SetLayer(kCoins);
    Frame(kStep);
    ASSERT_EQ(magnet->items().size(), 1u);
    EXPECT_EQ(magnet->items()[0].gameObject->name(), "coin");

    // At distance 1 this coin is in range, so it stays put only because it was made after the list
    // was taken.
    engine::GameObject* late = Item("late coin", {1, 0, 0});
    magnet->SetEnableMagnet(true);
    Frame(kStep);
    EXPECT_EQ(late->transform().position(), glm::vec3(1, 0, 0));
    EXPECT_TRUE(magnet->gameObject().activeSelf());
}

TEST_F(MagnetTest, OffItPullsNothingAndItemsDestroyedElsewhereLeaveTheList) {
    engine::GameObject* coin = Item("coin", {1, 0, 0});
    engine::GameObject* other = Item("other", {1, 0, 0});
    Magnet* magnet = MakeMagnet();
    Frames(3, kStep);
    EXPECT_EQ(coin->transform().position(), glm::vec3(1, 0, 0));
    // The item goes while the magnet is off, so its entry must be gone once pulling begins,
    // leaving the other coin at index 0.
    engine::Destroy(other);
    Frame(kStep);
    magnet->SetEnableMagnet(true);
    Frame(kStep);
    ASSERT_EQ(magnet->items().size(), 1u);
    EXPECT_EQ(magnet->items()[0].gameObject.get(), coin);
}

}  // namespace
