#pragma once
// The game scene as a player first sees it, on a fresh store in memory, on a screen of the
// size asked for; with helpers that find where things stand on that screen.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/blocks/cube_spawner.h"
#include "game/blocks/destructible_cube.h"
#include "game/scenes/scenes.h"
#include "tests/support/game_fixture.h"

class GameSceneFixture : public GameFixture {
protected:
    explicit GameSceneFixture(int width = 540, int height = 960) {
        engine::Screen::SetSize(width, height);
        scenes::RegisterScenes(engine);
        engine.scenes().LoadSceneImmediate(scenes::kLoaderScene);
        Frame();     // the loader hands over to the game scene
        Frames(30);  // the first block is built and has risen into place
    }
    ~GameSceneFixture() override { engine::Screen::SetSize(540, 960); }

    void Resize(int width, int height) {
        engine::Screen::SetSize(width, height);
        Frames(2);
        engine::ui::Canvas::ForceUpdateCanvases();
    }

    // The screen rectangle of a box of the world, as the main camera shows it.
    static engine::Rect OnScreen(glm::vec3 centre, glm::vec3 size) {
        const engine::Camera* camera = engine::Camera::main();
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (int i = 0; i < 8; ++i) {
            const glm::vec3 corner =
                centre +
                0.5f * size * glm::vec3(i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f);
            const glm::vec3 s = camera->WorldToScreenPoint(corner);
            x0 = std::min(x0, s.x), y0 = std::min(y0, s.y);
            x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    static engine::Rect BlockOnScreen() {
        const DestructibleCube* block = CubeSpawner::Instance()->CurrentBlock();
        return OnScreen(block->transform().position(), glm::vec3(block->cubeSize));
    }
    // The screen rectangle of every active object of that name under the HUD canvas, but for
    // those inside another of the same name (a pill's label named like the pill).
    static std::vector<engine::Rect> HudRects(const std::string& name) {
        std::vector<engine::Rect> out;
        std::vector<engine::ui::RectTransform*> all;
        // The pop-up message has a canvas of its own, above the menus.
        for (const char* canvas : {"HUD", "Notices"}) {
            std::vector<engine::ui::RectTransform*> found;
            engine::GameObject::Find(canvas)->GetComponentsInChildren<engine::ui::RectTransform>(
                found);
            all.insert(all.end(), found.begin(), found.end());
        }
        for (engine::ui::RectTransform* rt : all) {
            if (rt->gameObject().name() != name || !rt->gameObject().activeInHierarchy()) continue;
            bool nested = false;
            for (const engine::Transform* p = rt->transform().parent(); p; p = p->parent())
                nested |= p->gameObject().name() == name;
            if (!nested) out.push_back(rt->screenRect());
        }
        return out;
    }
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    }
    static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
        return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
               inner.x + inner.width <= outer.x + outer.width + 0.5f &&
               inner.y + inner.height <= outer.y + outer.height + 0.5f;
    }
};
