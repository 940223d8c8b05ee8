/*
 * Checks how canvas graphics become vertices and draw runs. Each test sets up images or texts on a
 * canvas, and Build then brings the canvases up to date, collects their draw items and batches
 * them with the fixture's fonts and glyph atlas. The tests read the result by vertex range: a quad
 * is six vertices, and quads follow the order in which the graphics were made. Positions are in
 * screen pixels, while shape data such as the corner radius stays in canvas units. The text tests
 * that need a real font are skipped where it is not installed.
 */
#include "engine/backends/draw/ui_batch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/backends/text/font_library.h"
#include "engine/backends/text/glyph_atlas.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/system_font.h"

namespace engine {
namespace {

using ui::Image;

struct Box {
    float left, bottom, right, top;
};

class UiBatchTest : public UiFixture {
protected:
    // The order matters: the canvases are updated first so that the collected items carry the
    // current sizes, and the batch is built from those items. A test may change a graphic and call
    // this again, since the item list and the batch are reused.
    void Build() {
        Canvas::ForceUpdateCanvases();
        ui::CanvasSystem::Current().CollectGraphics(items);
        batch.Build(items, &fonts, &atlas);
    }
    Box Bounds(size_t first, size_t count) const {
        // Starts inside out, so the first vertex replaces all four sides. With a count of 0 the
        // box stays inverted.
        Box b{1e9f, 1e9f, -1e9f, -1e9f};
        for (size_t i = first; i < first + count; ++i) {
            const glm::vec2 p = batch.vertices()[i].position;
            b = {std::min(b.left, p.x), std::min(b.bottom, p.y), std::max(b.right, p.x),
                 std::max(b.top, p.y)};
        }
        return b;
    }
    static std::shared_ptr<Texture> Picture(int w, int h) {
        // The qualified name is the pixel image; plain Image in this file means the UI graphic.
        return Texture::Create(engine::Image(w, h, Rgba8{255, 255, 255, 255}), "picture");
    }
    // The rectangle and the border are in texture pixels, not in 0 to 1 coordinates.
    static ui::SpriteRef SpriteOf(std::shared_ptr<const Texture> texture, Rect rect,
                                  glm::vec4 border = glm::vec4(0.f)) {
        auto s = std::make_shared<ui::Sprite>();
        s->texture = std::move(texture);
        s->rect = rect;
        s->border = border;
        return s;
    }

    using Canvas = ui::Canvas;
    std::vector<ui::UiDrawItem> items;
    FontLibrary fonts{{testing::kSystemFontFolder}};
    GlyphAtlas atlas;
    UiBatch batch;
};

TEST_F(UiBatchTest, PlainPanelCoversItsRectangleInScreenPixels) {
    Canvas* canvas = MakeCanvas();
    Image* panel = MakeImage("panel", *canvas, {10.f, 20.f, 100.f, 50.f});
    panel->SetColor({0.2f, 0.4f, 0.6f, 0.5f});
    Build();
    ASSERT_EQ(batch.runs().size(), 1u);
    EXPECT_EQ(batch.runs()[0].texture, nullptr);
    // One quad drawn as two triangles without an index buffer, hence six vertices.
    ASSERT_EQ(batch.vertices().size(), 6u);
    const Box b = Bounds(0, 6);
    EXPECT_FLOAT_EQ(b.left, 10.f);
    EXPECT_FLOAT_EQ(b.bottom, 20.f);
    EXPECT_FLOAT_EQ(b.right, 110.f);
    EXPECT_FLOAT_EQ(b.top, 70.f);
    for (const UiVertex& v : batch.vertices()) {
        EXPECT_EQ(v.color, glm::vec4(0.2f, 0.4f, 0.6f, 0.5f));
        // The local position is measured from the centre of the 100 × 50 panel, so each corner is
        // at 50 and 25 in absolute value.
        EXPECT_EQ(glm::abs(v.local), glm::vec2(50.f, 25.f)) << "corners lie at ± half the size";
        EXPECT_EQ(v.shape.x, 0.f) << "square corners";
        // This component holds the share of a radial fill, so 1 or more leaves the whole shape
        // visible.
        EXPECT_GE(v.shape.z, 1.f) << "no radial cut";
    }
}

TEST_F(UiBatchTest, CanvasScaleReachesThePixelsAndCornersAreClamped) {
    Canvas* canvas = MakeCanvas();
    canvas->SetScaleMode(Canvas::ScaleMode::ScaleWithScreenSize);
    canvas->SetReferenceResolution({270.f, 480.f});  // twice as small as the screen
    Image* panel = MakeImage("panel", *canvas, {0.f, 0.f, 40.f, 10.f});
    panel->SetCornerRadius(30.f);
    Build();
    ASSERT_EQ(batch.vertices().size(), 6u);
    const Box b = Bounds(0, 6);
    // The screen is twice the reference resolution, so 40 × 10 units become 80 × 20 pixels.
    EXPECT_FLOAT_EQ(b.right - b.left, 80.f);
    EXPECT_FLOAT_EQ(b.top - b.bottom, 20.f);
    // The radius is clamped in canvas units, not in pixels: 30 is cut to half of the 10-unit
    // height, which is 5, even though the quad is 20 pixels tall.
    EXPECT_FLOAT_EQ(batch.vertices()[0].shape.x, 5.f) << "at most half the short side";
}

TEST_F(UiBatchTest, HorizontalFillShowsPartOfTheSpriteButKeepsTheWholeShape) {
    Canvas* canvas = MakeCanvas();
    auto texture = Picture(64, 32);
    Image* bar = MakeImage("bar", *canvas, {0.f, 0.f, 200.f, 20.f});
    bar->SetSprite(SpriteOf(texture, {32.f, 0.f, 32.f, 32.f}));  // the right half
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    bar->SetFillAmount(0.25f);
    bar->SetCornerRadius(10.f);
    Build();
    ASSERT_EQ(batch.runs().size(), 1u);
    EXPECT_EQ(batch.runs()[0].texture, texture);
    ASSERT_EQ(batch.vertices().size(), 6u);
    const Box b = Bounds(0, 6);
    EXPECT_FLOAT_EQ(b.left, 0.f);
    // A quarter of the 200-pixel bar is 50 pixels. Only the quad shrinks; the half size below
    // still describes all 200 × 20, so the cut edge is not rounded as if it were the end of the
    // bar.
    EXPECT_FLOAT_EQ(b.right, 50.f);
    float uMin = 1.f, uMax = 0.f;
    for (const UiVertex& v : batch.vertices()) {
        uMin = std::min(uMin, v.uv.x);
        uMax = std::max(uMax, v.uv.x);
        EXPECT_EQ(v.halfSize, glm::vec2(100.f, 10.f)) << "rounded like the whole bar";
    }
    // The sprite spans u from 32 / 64 = 0.5 to 1. A quarter of that span ends at 0.5 + 0.25 × 0.5
    // = 0.625, so the picture is cut off, not squeezed.
    EXPECT_FLOAT_EQ(uMin, 0.5f);
    EXPECT_FLOAT_EQ(uMax, 0.625f);

    bar->SetFillAmount(0.f);
    Build();
    EXPECT_TRUE(batch.vertices().empty()) << "an empty bar draws nothing";
}

TEST_F(UiBatchTest, RadialFillIsCutInTheShaderFromItsOrigin) {
    Canvas* canvas = MakeCanvas();
    Image* dial = MakeImage("dial", *canvas, {0.f, 0.f, 50.f, 50.f});
    dial->SetType(Image::Type::Filled);
    dial->SetFillMethod(Image::FillMethod::Radial360);
    dial->SetFillOrigin(Image::Radial360Top);
    dial->SetFillClockwise(false);
    dial->SetFillAmount(0.3f);
    Build();
    // The quad stays whole, unlike with the horizontal fill, because the shader does the cutting
    // from the values checked below.
    ASSERT_EQ(batch.vertices().size(), 6u);
    const UiVertex& v = batch.vertices()[0];
    EXPECT_FLOAT_EQ(v.shape.z, 0.3f);
    // The top origin is a quarter turn, π / 2, so the angle is counted from the right-hand side.
    EXPECT_NEAR(v.shape.w, 1.5707963f, 1e-5f);
    // The direction is passed as a sign, and -1 stands for counter-clockwise.
    EXPECT_EQ(v.clockwise, -1.f);
}

TEST_F(UiBatchTest, SlicedImageKeepsItsBordersAndStretchesTheMiddle) {
    Canvas* canvas = MakeCanvas();
    auto texture = Picture(30, 30);
    Image* frame = MakeImage("frame", *canvas, {0.f, 0.f, 300.f, 100.f});
    frame->SetSprite(SpriteOf(texture, {0.f, 0.f, 30.f, 30.f}, {10.f, 10.f, 10.f, 10.f}));
    frame->SetType(Image::Type::Sliced);
    Build();
    ASSERT_EQ(batch.vertices().size(), 54u) << "nine quads";
    const Box corner = Bounds(0, 6);  // bottom-left part
    EXPECT_FLOAT_EQ(corner.right - corner.left, 10.f);
    EXPECT_FLOAT_EQ(corner.top - corner.bottom, 10.f);
    // Quads run row by row from the bottom left, so the centre one is the fifth and starts at
    // vertex 4 × 6 = 24. It measures 300 - 20 = 280 by 100 - 20 = 80.
    const Box middle = Bounds(24, 6);
    EXPECT_FLOAT_EQ(middle.right - middle.left, 280.f);
    EXPECT_FLOAT_EQ(middle.top - middle.bottom, 80.f);
    // The left edge of the middle part lies 10 pixels into the 30-pixel texture.
    EXPECT_NEAR(batch.vertices()[24].uv.x, 1.f / 3.f, 1e-5f);

    // Narrower than its two borders: the borders shrink and still meet.
    frame->rectTransform().SetSizeDelta({10.f, 100.f});
    Build();
    // Borders of 10 + 10 do not fit in a width of 10, so both are halved to 5 and the middle has
    // no width left.
    const Box shrunk = Bounds(0, 6);
    EXPECT_FLOAT_EQ(shrunk.right - shrunk.left, 5.f);
}

TEST_F(UiBatchTest, RunsSplitWherePictureOrKindChangesAndGroupsFade) {
    Canvas* canvas = MakeCanvas();
    // Both textures have the same size and content, so the split between runs has to come from
    // which texture it is, not from how it looks.
    auto first = Picture(4, 4), second = Picture(4, 4);
    MakeImage("a", *canvas, {0.f, 0.f, 10.f, 10.f})->SetSprite(SpriteOf(first, {0, 0, 4, 4}));
    MakeImage("b", *canvas, {20.f, 0.f, 10.f, 10.f})->SetSprite(SpriteOf(first, {0, 0, 4, 4}));
    Image* c = MakeImage("c", *canvas, {40.f, 0.f, 10.f, 10.f});
    c->SetSprite(SpriteOf(second, {0, 0, 4, 4}));
    c->gameObject().AddComponent<ui::CanvasGroup>()->SetAlpha(0.5f);
    MakeImage("hidden", *canvas, {60.f, 0.f, 10.f, 10.f})->SetAlpha(0.f);
    Build();
    // Images a and b share a texture and follow each other, so they merge; c starts a new run at
    // vertex 12.
    ASSERT_EQ(batch.runs().size(), 2u);
    EXPECT_EQ(batch.runs()[0].texture, first);
    EXPECT_EQ(batch.runs()[0].count, 12u) << "two images, one run";
    EXPECT_EQ(batch.runs()[1].texture, second);
    EXPECT_EQ(batch.runs()[1].first, 12u);
    EXPECT_EQ(batch.vertices().size(), 18u) << "a clear image draws nothing";
    // Vertex 12 is the first one of c. The alpha of its group ends up in the vertex colour, so
    // fading alone needs no separate run state.
    EXPECT_FLOAT_EQ(batch.vertices()[12].color.a, 0.5f);
}

// Adds text to the image fixture. The font size is fixed at 20 units, and the expected sizes in
// the tests below depend on it.
class UiTextBatchTest : public UiBatchTest {
protected:
    ui::Text* MakeText(Canvas& canvas, Rect rect, const char* s, ui::TextAnchor anchor) {
        auto* rt = MakeRect("text", canvas, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f},
                            {rect.width, rect.height}, {rect.x, rect.y});
        auto* text = rt->gameObject().AddComponent<ui::Text>();
        text->SetText(s);
        text->SetFontSize(20);
        text->SetAlignment(anchor);
        return text;
    }
};

TEST_F(UiTextBatchTest, GlyphsAreRasterisedAtTheDrawnPixelSizeOnWholePixels) {
    if (!fonts.Find("DejaVuSans")) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    Canvas* canvas = MakeCanvas();
    canvas->SetScaleMode(Canvas::ScaleMode::ScaleWithScreenSize);
    canvas->SetReferenceResolution({270.f, 480.f});  // two pixels per unit
    // At two pixels per unit the left edge falls on 20.6 pixels, so the whole-pixel check below
    // would fail if glyph positions were not rounded.
    MakeText(*canvas, {10.3f, 10.f, 100.f, 30.f}, "Hi", ui::TextAnchor::UpperLeft);
    Build();
    ASSERT_EQ(batch.runs().size(), 1u);
    EXPECT_EQ(batch.runs()[0].kind, UiVertexKind::Glyph);
    EXPECT_EQ(batch.vertices().size(), 12u) << "two glyphs";
    // The atlas starts empty in each test, so it holds just the H and the i.
    EXPECT_EQ(atlas.glyphCount(), 2u);
    // The 40-pixel H is about 29 pixels tall: rasterised big, not stretched from 20.
    const Box h = Bounds(0, 6);
    // The 20-unit font at scale 2 is drawn at 40 pixels, and 0.73 × 40 is about 29. A glyph
    // rasterised at the unscaled size and not enlarged would be about 15 tall.
    EXPECT_NEAR(h.top - h.bottom, 0.73f * 40.f, 2.f);
    for (const UiVertex& v : batch.vertices()) {
        EXPECT_EQ(v.position.x, std::round(v.position.x));
        EXPECT_EQ(v.position.y, std::round(v.position.y));
        EXPECT_EQ(v.shape.y, 1.f);
    }
}

TEST_F(UiTextBatchTest, AlignmentPlacesTheTextInItsRectangle) {
    if (!fonts.Find("DejaVuSans")) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    Canvas* canvas = MakeCanvas();
    const Rect r{100.f, 100.f, 300.f, 200.f};
    MakeText(*canvas, r, "Mm", ui::TextAnchor::UpperLeft);
    MakeText(*canvas, r, "Mm", ui::TextAnchor::MiddleCenter);
    MakeText(*canvas, r, "Mm", ui::TextAnchor::LowerRight);
    Build();
    ASSERT_EQ(batch.vertices().size(), 36u);
    // Two glyphs give twelve vertices per text, and the texts follow one another in the order they
    // were made.
    const Box upperLeft = Bounds(0, 12), centre = Bounds(12, 12), lowerRight = Bounds(24, 12);
    EXPECT_NEAR(upperLeft.left, r.x, 3.f);
    // The rectangle's top is at 100 + 200 = 300, so the caps should end near 295.
    EXPECT_NEAR(upperLeft.top, r.y + r.height - 5.f, 4.f);  // the ascent sits above the caps
    // The middle of the rectangle is (250, 200). The vertical tolerance is wider because the line
    // is centred with its ascent and descent, not by the ink of the letters.
    EXPECT_NEAR((centre.left + centre.right) * 0.5f, r.x + r.width * 0.5f, 2.f);
    EXPECT_NEAR((centre.bottom + centre.top) * 0.5f, r.y + r.height * 0.5f, 4.f);
    EXPECT_NEAR(lowerRight.right, r.x + r.width, 3.f);
    EXPECT_GT(lowerRight.bottom, r.y) << "the descent sits below the baseline";
    EXPECT_LT(lowerRight.bottom, r.y + 8.f);
}

TEST_F(UiTextBatchTest, WithoutAFontTextsAreLeftOutAndPicturesStillDraw) {
    Canvas* canvas = MakeCanvas();
    MakeText(*canvas, {0.f, 0.f, 100.f, 30.f}, "Hi", ui::TextAnchor::UpperLeft);
    MakeImage("panel", *canvas, {0.f, 0.f, 10.f, 10.f});
    testing::ScratchDir empty;
    // A library over an empty folder finds no fonts. The steps of Build are repeated by hand here
    // because Build passes the fixture's own library.
    FontLibrary none({empty.Path()});
    LogCapture log;
    Canvas::ForceUpdateCanvases();
    ui::CanvasSystem::Current().CollectGraphics(items);
    batch.Build(items, &none, &atlas);
    // Only the panel's quad is left; the text adds no vertices and does not stop the batch.
    EXPECT_EQ(batch.vertices().size(), 6u);
    EXPECT_EQ(log.CountContaining("no font to draw text with"), 1);
}

}  // namespace
}  // namespace engine
