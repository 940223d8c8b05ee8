#include "game/ui/widgets/tap_hint.h"

#include "game/persistence/storage_manager.h"
#include "tests/game/scenes/game_scene_fixture.h"

namespace {

using TapHintTest = GameSceneFixture;

TapHint* Hint() {
    return engine::FindObjectOfType<TapHint>(true);
}

// On the first start a hand points at the block and pulses; the first throw that lands takes it
// away for good, and a later start does not show it again.
TEST_F(TapHintTest, AHandPointsAtTheBlockUntilTheFirstHitAndNeverComesBack) {
    TapHint* hint = Hint();
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(hint->showing());
    EXPECT_FALSE(TapHint::Done());
    engine::ui::RectTransform* hand = hint->hand.get();
    const engine::Rect r = hand->screenRect();
    const glm::vec2 fingertip{r.x + r.width * 0.5f, r.y + r.height};
    const engine::Rect block = BlockOnScreen();
    EXPECT_TRUE(fingertip.x > block.x && fingertip.x < block.x + block.width &&
                fingertip.y > block.y && fingertip.y < block.y + block.height)
        << "the fingertip at " << fingertip.x << ", " << fingertip.y;
    float smallest = 10.f, largest = 0.f;
    for (int i = 0; i < 60; ++i) {
        Frame();
        smallest = std::min(smallest, hand->transform().localScale().x);
        largest = std::max(largest, hand->transform().localScale().x);
    }
    EXPECT_GT(largest - smallest, 0.1f);  // it pulses

    DestructibleCube* cube = CubeSpawner::Instance()->CurrentBlock();
    cube->TakeDamage(1.f, cube->transform().position() + glm::vec3(0.f, 0.f, -0.5f));
    Frame();
    EXPECT_FALSE(hint->showing());
    EXPECT_TRUE(TapHint::Done());
    EXPECT_EQ(engine::Prefs::GetInt(TapHint::kDoneKey, 0), 1);

    engine.scenes().LoadSceneImmediate(scenes::kGameScene);
    Frames(30);
    ASSERT_NE(Hint(), nullptr);
    EXPECT_FALSE(Hint()->showing());
}

}  // namespace
