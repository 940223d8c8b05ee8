/*
 * Checks what a graphic sets up for itself when added to a plain object, and how its final colour
 * is made.
 */
#include "engine/ui/graphic.h"

#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

using GraphicTest = UiFixture;

TEST_F(GraphicTest, GraphicOnABareObjectGetsARectangleAndFindsItsCanvas) {
    Canvas* canvas = MakeCanvas();
    GameObject* panel = GameObject::Create("panel", &canvas->transform());
    // Two levels below the canvas, so the search must go past the direct parent; without any
    // canvas above it gives null.
    GameObject* icon = GameObject::Create("icon", &panel->transform());
    auto* image = icon->AddComponent<Image>();
    EXPECT_NE(RectTransform::Of(*icon), nullptr);
    EXPECT_EQ(image->canvas(), canvas);
    EXPECT_EQ(GameObject::Create("loose")->AddComponent<Image>()->canvas(), nullptr);
}

TEST_F(GraphicTest, DrawColourIsTheColourTimesTheTint) {
    auto* image = GameObject::Create("panel")->AddComponent<Image>();
    image->SetColor({1, 0.5f, 0.5f, 0.8f});
    image->SetTint({0.5f, 0.5f, 1, 0.5f});
    // Multiplied channel by channel, alpha included: 0.8 * 0.5 = 0.4.
    EXPECT_EQ(image->drawColor(), glm::vec4(0.5f, 0.25f, 0.5f, 0.4f));
}

}  // namespace
