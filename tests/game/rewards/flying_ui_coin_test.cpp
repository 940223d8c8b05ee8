#include "game/rewards/flying_ui_coin.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "tests/support/game_fixture.h"

namespace {

using FlyingUiCoinTest = GameFixture;

// Icons leave the list of awake ones in any order; the ones still listed are exactly the live
// ones, so a shut-down credits each flight once and never touches a destroyed icon.
TEST_F(FlyingUiCoinTest, DestroyedIconsLeaveTheListInAnyOrder) {
    const size_t before = FlyingUiCoin::ListedCount();
    std::vector<FlyingUiCoin*> icons;
    for (int i = 0; i < 300; ++i) {
        icons.push_back(engine::GameObject::Create("Icon")->AddComponent<FlyingUiCoin>());
        if (i % 2 == 0)
            icons.back()->Initialize(ResourceType::Bill, glm::vec3(100.f), glm::vec3(0.f), 1.f,
                                     false, nullptr);
    }
    ASSERT_EQ(FlyingUiCoin::ListedCount(), before + 300);
    // Every third icon, from the front and the back in turn, and the last one.
    std::vector<int> gone;
    for (int k = 0; k < 50; ++k) {
        gone.push_back(3 * k);
        gone.push_back(297 - 3 * k);
    }
    gone.push_back(299);
    int flyingLeft = 150;
    for (int i : gone) {
        flyingLeft -= i % 2 == 0;
        engine::Destroy(&icons[static_cast<size_t>(i)]->gameObject());
    }
    const size_t destroyed = gone.size();
    Frame();
    EXPECT_EQ(FlyingUiCoin::ListedCount(), before + 300 - destroyed);
    EXPECT_EQ(FlyingUiCoin::CreditAllInFlight(), flyingLeft);
    EXPECT_EQ(FlyingUiCoin::CreditAllInFlight(), 0) << "each flight is credited once";
    engine.scene().DestroyRoots(false);
    Frame();
    EXPECT_EQ(FlyingUiCoin::ListedCount(), before);
}

}  // namespace
