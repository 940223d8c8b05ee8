#include "game/blocks/block_entrance.h"

#include "tests/game/blocks/block_fixture.h"

namespace {

class BlockEntranceTest : public BlockFixture {
protected:
    // The game's block, in place of one that just ended.
    DestructibleCube* Place(int resolution, glm::vec3 place) {
        engine::GameObject* go =
            engine::Instantiate(*engine::TemplateRegistry::Get().Find(block_templates::kBlock));
        auto* cube = go->GetComponent<DestructibleCube>();
        cube->resolution = resolution;
        cube->SetCube(&definition);
        go->GetComponent<BlockEntrance>()->Enter(place);
        return cube;
    }
};

// The game's 16³ block: hidden below while it is built, shown two frames after it was placed,
// risen into place (overshooting on the way) well within 0.3 s.
TEST_F(BlockEntranceTest, TheBlockShowsBelowItsPlaceAndRisesIntoItWellWithinThreeTenthsOfASecond) {
    const glm::vec3 place{0.f, 0.6f, 0.f};
    DestructibleCube* cube = Place(block_templates::kBlockResolution, place);
    auto* entrance = cube->GetComponent<BlockEntrance>();
    const float below = place.y - entrance->drop;
    int frame = 0, shownAt = -1, standingAt = -1;
    float highest = below;
    while (frame < 60 && standingAt < 0) {
        Frame();
        ++frame;
        const float y = cube->transform().position().y;
        if (!cube->IsBuilt()) {
            EXPECT_FLOAT_EQ(y, below);
            EXPECT_FALSE(cube->voxels->At(0, 0, 0)->activeSelf());
            continue;
        }
        if (shownAt < 0) shownAt = frame;
        highest = std::max(highest, y);
        if (y == place.y && !entrance->waiting() && highest > place.y) standingAt = frame;
    }
    EXPECT_EQ(shownAt, 2);
    ASSERT_GT(standingAt, 0);
    EXPECT_LE(standingAt / 60.f, 0.3f);
    EXPECT_GT(highest, place.y);  // it overshoots and settles, not a pop
    EXPECT_EQ(cube->transform().position(), place);
    EXPECT_TRUE(cube->voxels->At(15, 15, 15)->activeSelf());
}

TEST_F(BlockEntranceTest, ABlockBuiltAtOnceRisesFromTheFirstFrame) {
    DestructibleCube* cube = Place(3, {1.f, 2.f, 3.f});  // 27 voxels: one batch
    ASSERT_TRUE(cube->IsBuilt());
    EXPECT_FALSE(cube->GetComponent<BlockEntrance>()->waiting());
    Frame();
    EXPECT_GT(cube->transform().position().y, 2.f - cube->GetComponent<BlockEntrance>()->drop);
    Frames(20);
    EXPECT_EQ(cube->transform().position(), glm::vec3(1.f, 2.f, 3.f));
}

}  // namespace
