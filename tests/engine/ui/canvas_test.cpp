/*
 * Checks how a canvas derives its scale from the screen and how the system lists root canvases.
 * The scale factor maps canvas units to pixels, so size times scale gives the screen back whatever
 * the mode. Root canvases are kept sorted by sorting order, with ties settled by when they were
 * enabled, and the list follows changes of order, activation and destruction at once.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/ui/canvas_system.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

using CanvasTest = UiFixture;

struct ScaleCase {
    const char* name;
    Canvas::ScaleMode mode;
    float match;
    int width, height;
    float expected;
};

TEST_F(CanvasTest, ScaleFactorFollowsTheScreenAsConfigured) {
    const auto fit = Canvas::ScaleMode::ScaleWithScreenSize;
    // The blend works on powers, width scale ^ (1 - match) * height scale ^ match. For the
    // landscape row that is 2 ^ 0.5 * 0.5 ^ 0.5 = 1, where a plain average would give 1.25. The
    // constant mode ignores the screen and returns the 2 set below.
    const ScaleCase cases[] = {
        {"reference screen", fit, 0.5f, 1080, 1920, 1.f},
        {"half size", fit, 0.5f, 540, 960, 0.5f},
        {"match width", fit, 0.f, 540, 1920, 0.5f},
        {"match height", fit, 1.f, 540, 1920, 1.f},
        // Half as wide, as high: the geometric middle of 0.5 and 1.
        {"blend", fit, 0.5f, 540, 1920, std::sqrt(0.5f)},
        {"landscape, twice over and half under", fit, 0.5f, 2160, 960, 1.f},
        {"constant pixel size", Canvas::ScaleMode::ConstantPixelSize, 0.5f, 540, 960, 2.f},
    };
    Canvas* canvas = MakeCanvas();
    canvas->SetReferenceResolution({1080, 1920});
    canvas->SetConstantScaleFactor(2.f);
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetSize(c.width, c.height);
        canvas->SetScaleMode(c.mode);
        canvas->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-5f);
        // Lays the canvas out now, in place of running a frame, so that the rectangles match the
        // new scale.
        Canvas::ForceUpdateCanvases();
        // The canvas covers the screen whatever the scale.
        ExpectRect(canvas->rectTransform().screenRect(),
                   {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)});
        // Size is in canvas units: at half scale a 540 pixel screen is 1080 units wide.
        EXPECT_NEAR(canvas->size().x * canvas->scaleFactor(), c.width, 1e-3f);
    }
}

TEST_F(CanvasTest, BrokenScalerSettingsFallBackToOnePixelPerUnit) {
    Canvas* canvas = MakeCanvas();
    canvas->SetScaleMode(Canvas::ScaleMode::ScaleWithScreenSize);
    // A zero reference width would mean dividing by zero, and one bad axis is enough to fall back
    // to 1.
    canvas->SetReferenceResolution({0, 1920});
    EXPECT_EQ(canvas->scaleFactor(), 1.f);
    canvas->SetScaleMode(Canvas::ScaleMode::ConstantPixelSize);
    canvas->SetConstantScaleFactor(-3.f);
    EXPECT_EQ(canvas->scaleFactor(), 1.f);
    // Out of range values are clamped when set, unlike the scale above, which falls back when
    // read.
    canvas->SetMatchWidthOrHeight(7.f);
    EXPECT_EQ(canvas->matchWidthOrHeight(), 1.f);
}

TEST_F(CanvasTest, PixelRectIsTheScreen) {
    Screen::SetSize(1080, 2400);
    Canvas* canvas = MakeCanvas();
    EXPECT_EQ(canvas->pixelRect(), (Rect{0, 0, 1080, 2400}));
}

TEST_F(CanvasTest, RootCanvasesAreSortedAndNestedOrDisabledOnesLeftOut) {
    Canvas* hud = MakeCanvas("Hud", 5);
    Canvas* screens = MakeCanvas("Screens", 10);
    Canvas* back = MakeCanvas("Back", 5);  // same order as the HUD, enabled later: above it
    // A canvas under another belongs to its root and must not appear in the list by itself.
    Canvas* nested = GameObject::Create("Nested", &screens->transform())->AddComponent<Canvas>();
    EXPECT_FALSE(nested->isRootCanvas());
    auto& system = CanvasSystem::Current();
    EXPECT_EQ(system.rootCanvases(), (std::vector<Canvas*>{hud, back, screens}));

    screens->SetSortingOrder(0);
    back->gameObject().SetActive(false);
    EXPECT_EQ(system.rootCanvases(), (std::vector<Canvas*>{screens, hud}));
    back->gameObject().SetActive(true);
    // Destroyed immediately, so the list has to drop the pointer before the next read, without a
    // frame to tidy up.
    DestroyImmediate(&hud->gameObject());
    EXPECT_EQ(system.rootCanvases(), (std::vector<Canvas*>{screens, back}));
}

}  // namespace
