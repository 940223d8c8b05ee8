#include "game/scenes/game_scene.h"

#include "engine/core/object_template.h"
#include "game/scenes/scenes.h"
#include "tests/support/game_fixture.h"

namespace {

using GameSceneTest = GameFixture;

// The start-up check of the pool definitions trusts this list; a template renamed in code
// without it would refuse good data, one listed but never made would pass a broken pool.
TEST_F(GameSceneTest, TheTemplateNamesPoolsMayUseAreTheOnesTheSceneRegisters) {
    scenes::RegisterScenes(engine);
    engine.scenes().LoadSceneImmediate(scenes::kGameScene);
    ASSERT_FALSE(scenes::GameTemplateNames().empty());
    for (std::string_view name : scenes::GameTemplateNames())
        EXPECT_NE(engine::TemplateRegistry::Get().Find(name), nullptr) << name;
    EXPECT_EQ(log.CountContaining("Pools: no object template named"), 0);
}

}  // namespace
