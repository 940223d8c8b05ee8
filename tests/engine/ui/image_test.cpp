/*
 * Checks how an image turns its sprite, type and fill settings into the rectangle and uv it draws
 * and the size it asks of layout. The tests share one 200 x 50 image, change it through its
 * setters and read the results straight back without running a frame. Where local rectangles are
 * compared, the pivot is first moved to the middle, since those rectangles are measured from it.
 */
#include "engine/ui/image.h"

#include <cmath>
#include <memory>

#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class UiImageTest : public UiFixture {
protected:
    UiImageTest() {
        canvas = MakeCanvas();
        image = MakeImage("bar", *canvas, {100, 200, 200, 50});
    }
    static SpriteRef MakeSprite(float w, float h) {
        auto s = std::make_shared<Sprite>();
        s->name = "icon";
        s->rect = {0, 0, w, h};
        return s;
    }
    Canvas* canvas;
    Image* image;
};

TEST_F(UiImageTest, FillAmountIsClampedToZeroToOne) {
    // NaN compares false with both bounds, so an ordinary clamp could let it through; it has to
    // come out as 0.
    const float cases[][2] = {{-0.5f, 0.f}, {0.f, 0.f},  {0.35f, 0.35f},
                              {1.f, 1.f},   {1.7f, 1.f}, {NAN, 0.f}};
    for (const auto& c : cases) {
        image->SetFillAmount(c[0]);
        EXPECT_FLOAT_EQ(image->fillAmount(), c[1]) << "for " << c[0];
    }
}

TEST_F(UiImageTest, HorizontalAndVerticalFillsShowThePartFromTheirOrigin) {
    struct Case {
        Image::FillMethod method;
        int origin;
        Rect rect;  // local, the image's pivot in its middle
        Rect uv;
    };
    // A quarter of 200 is 50 wide. From the right it starts at -100 + 150 = 50, and its uv starts
    // at 0.75 so the picture is cut, not squeezed.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, Image::Left, {-100, -25, 50, 50}, {0, 0, 0.25f, 1}},
        {Image::FillMethod::Horizontal, Image::Right, {50, -25, 50, 50}, {0.75f, 0, 0.25f, 1}},
        {Image::FillMethod::Vertical, Image::Bottom, {-100, -25, 200, 12.5f}, {0, 0, 1, 0.25f}},
        {Image::FillMethod::Vertical, Image::Top, {-100, 12.5f, 200, 12.5f}, {0, 0.75f, 1, 0.25f}},
    };
    image->rectTransform().SetPivot({0.5f, 0.5f});
    image->SetType(Image::Type::Filled);
    image->SetFillAmount(0.25f);
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        const Image::FilledPart part = image->GetFilledPart();
        ExpectRect(part.rect, c.rect);
        ExpectRect(part.uv, c.uv);
    }
    // A simple image shows everything, whatever the amount.
    image->SetType(Image::Type::Simple);
    ExpectRect(image->GetFilledPart().uv, {0, 0, 1, 1});
}

TEST_F(UiImageTest, FillOriginStaysWithinTheMethodsOrigins) {
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillOrigin(Image::Radial360Left);
    EXPECT_EQ(image->fillOrigin(), 3);
    // Left is origin 3 of the radial fill, but a horizontal fill has only 0 and 1, so changing the
    // method pulls the stored origin down to 1.
    image->SetFillMethod(Image::FillMethod::Horizontal);
    EXPECT_EQ(image->fillOrigin(), 1);
    image->SetFillOrigin(-4);
    EXPECT_EQ(image->fillOrigin(), 0);
}

TEST_F(UiImageTest, PreserveAspectFitsTheSpriteInsideTheRectangle) {
    image->rectTransform().SetPivot({0.5f, 0.5f});  // 200 x 50
    image->SetPreserveAspect(true);
    // The height limits: 50 / 64 scales the square to 50 x 50, centred on the pivot.
    image->SetSprite(MakeSprite(64, 64));
    ExpectRect(image->GetDrawingRect(), {-25, -25, 50, 50});
    image->SetSprite(MakeSprite(800, 100));  // wider than the rectangle
    ExpectRect(image->GetDrawingRect(), {-100, -12.5f, 200, 25});
    image->SetPreserveAspect(false);
    ExpectRect(image->GetDrawingRect(), {-100, -25, 200, 50});
}

TEST_F(UiImageTest, NativeSizeAndLayoutUseTheSpritePixels) {
    EXPECT_EQ(image->LayoutPreferred(Axis::Horizontal), 0.f);  // a plain panel asks for nothing
    image->SetSprite(MakeSprite(150, 150));
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform().rect().width, 150.f);
    EXPECT_EQ(image->LayoutPreferred(Axis::Vertical), 150.f);
    // The copy keeps the 150 x 150 pixels and gains borders. Once sliced, the image asks only for
    // those borders: 10 + 14 across and 12 + 16 up.
    auto sliced = std::make_shared<Sprite>(*image->sprite());
    sliced->border = {10, 12, 14, 16};
    image->SetSprite(sliced);
    image->SetType(Image::Type::Sliced);
    EXPECT_EQ(image->LayoutPreferred(Axis::Horizontal), 24.f);
    EXPECT_EQ(image->LayoutPreferred(Axis::Vertical), 28.f);
}

}  // namespace
