#include "game/scenes/game_scene.h"

#include <fmt/format.h>

#include "engine/core/object_template.h"
#include "engine/render/mesh_renderer.h"
#include "game/player/player.h"
#include "game/scenes/scenes.h"
#include "tests/game/scenes/game_scene_fixture.h"
#include "tests/support/game_fixture.h"

namespace {

using GameSceneTest = GameSceneFixture;

std::string Describe(const engine::Rect& r) {
    return fmt::format("({:.0f}, {:.0f}) {:.0f}x{:.0f}", r.x, r.y, r.width, r.height);
}

// The HUD's controls and displays, each a rectangle of its own on the screen.
const char* const kHudParts[] = {
    "Counter", "Level",     "Sound",        "Vibration",       "Music",   "Power meter",
    "Flame",   "Chest",     "Chest fill",   "Stamina",         "Upgrade", "Blocks",
    "Weapons", "Challenge", "Block health", "Challenge timer", "Banner",  "Notification"};

struct Shape {
    int width, height;
};
const Shape kShapes[] = {{540, 960}, {1280, 720}};

// On a tall and a wide screen: nothing of the HUD lies over another part of it or over the
// block, and the block and the whole character stand on the screen.
TEST_F(GameSceneTest, OnATallAndAWideScreenTheHudLeavesTheBlockAndTheCharacterInView) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.width, shape.height));
        Resize(shape.width, shape.height);
        const engine::Rect screen{0.f, 0.f, static_cast<float>(shape.width),
                                  static_cast<float>(shape.height)};
        std::vector<std::pair<std::string, engine::Rect>> parts;
        for (const char* name : kHudParts) {
            const std::vector<engine::Rect> rects = HudRects(name);
            ASSERT_FALSE(rects.empty()) << name;
            for (const engine::Rect& r : rects) parts.emplace_back(name, r);
        }
        const engine::Rect block = BlockOnScreen();
        EXPECT_TRUE(Inside(block, screen)) << Describe(block);
        EXPECT_GT(block.width, 0.2f * std::min(shape.width, shape.height)) << Describe(block);
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(Inside(parts[i].second, screen)) << parts[i].first;
            EXPECT_FALSE(Overlap(parts[i].second, block))
                << parts[i].first << " " << Describe(parts[i].second) << " over the block "
                << Describe(block);
            for (size_t j = i + 1; j < parts.size(); ++j) {
                // The chest's fill percentage belongs to the chest, the flame to the meter; the
                // challenge's timer takes the block's bar's place while a challenge runs.
                auto pair = [&](const char* a, const char* b) {
                    return parts[i].first == a && parts[j].first == b;
                };
                const bool together = pair("Chest", "Chest fill") || pair("Power meter", "Flame") ||
                                      pair("Block health", "Challenge timer");
                if (together) continue;
                EXPECT_FALSE(Overlap(parts[i].second, parts[j].second))
                    << parts[i].first << " " << Describe(parts[i].second) << " and "
                    << parts[j].first << " " << Describe(parts[j].second);
            }
        }
        // Every box of the character, the held axe included, is on the screen, and nothing of
        // the HUD hides its head, body or arms.
        std::vector<engine::MeshRenderer*> boxes;
        Player::Instance()->gameObject().GetComponentsInChildren<engine::MeshRenderer>(boxes);
        ASSERT_GT(boxes.size(), 5u);
        for (engine::MeshRenderer* box : boxes) {
            const engine::Transform& t = box->transform();
            const std::string& name = box->gameObject().name();
            const engine::Rect r = OnScreen(t.position(), t.lossyScale());
            EXPECT_TRUE(Inside(r, screen)) << name << " " << Describe(r);
            if (name != "Head" && name != "Torso" && name != "UpperArmR" && name != "UpperArmL")
                continue;
            for (const auto& [part, rect] : parts)
                EXPECT_FALSE(Overlap(rect, r)) << part << " over the character's " << name;
        }
    }
}

using GameSceneTemplatesTest = GameFixture;

// The start-up check of the pool definitions trusts this list; a template renamed in code
// without it would refuse good data, one listed but never made would pass a broken pool.
TEST_F(GameSceneTemplatesTest, TheTemplateNamesPoolsMayUseAreTheOnesTheSceneRegisters) {
    scenes::RegisterScenes(engine);
    engine.scenes().LoadSceneImmediate(scenes::kGameScene);
    ASSERT_FALSE(scenes::GameTemplateNames().empty());
    for (std::string_view name : scenes::GameTemplateNames())
        EXPECT_NE(engine::TemplateRegistry::Get().Find(name), nullptr) << name;
    EXPECT_EQ(log.CountContaining("Pools: no object template named"), 0);
}

}  // namespace
