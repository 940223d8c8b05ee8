/*
 * Checks how the layout sizes of one object are settled when several of its components have an
 * opinion. The object carries a Text, and the tests add a LayoutElement beside it, then ask
 * LayoutUtility for the outcome. Priority decides first, and a disabled element drops out.
 */
#include "engine/ui/layout_element.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class LayoutElementTest : public UiFixture {
protected:
    LayoutElementTest() {
        canvas = MakeCanvas();
        // The 10 x 10 rectangle plays no part in the expected sizes, which come from the
        // components alone.
        go = &MakeRect("row", *canvas, {0, 0}, {0, 0}, {0, 0}, {10, 10})->gameObject();
        text = go->AddComponent<Text>();
        text->SetFontSize(20);
        text->SetText("Combine");  // 7 characters: 77 wide, 24 high by the estimate
    }
    Canvas* canvas;
    GameObject* go;
    Text* text;
};

TEST_F(LayoutElementTest, LayoutElementOverridesTheGraphicWhereItHasAValue) {
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(*go, Axis::Horizontal), 77);
    auto* e = go->AddComponent<LayoutElement>();
    // A negative size means no value, so that axis falls through to the next component.
    e->SetPreferredSize(-1, 50);  // width left to the text
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(*go, Axis::Horizontal), 77);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(*go, Axis::Vertical), 50);
    e->SetPreferredSize(30, 10);  // smaller than the text: the element still wins
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(*go, Axis::Horizontal), 30);
    e->SetEnabled(false);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(*go, Axis::Vertical), 24);
}

TEST_F(LayoutElementTest, EqualPrioritiesTakeTheLargerAndPreferredNeverBelowMinimum) {
    auto* e = go->AddComponent<LayoutElement>();
    e->SetLayoutPriority(0);  // same as the text's
    e->SetPreferredSize(100, 10);
    // On a tie the larger wins per axis: 100 over 77 across, but the text's 24 over 10 upwards.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(*go, Axis::Horizontal), 100);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(*go, Axis::Vertical), 24);
    e->SetLayoutPriority(1);
    // With priority 1 the element's preferred 10 beats the text's 24, and its own minimum then
    // raises the answer to 40.
    e->SetMinSize(-1, 40);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(*go, Axis::Vertical), 40);
    EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleSize(*go, Axis::Vertical), 0);
}

TEST_F(LayoutElementTest, WhoTakesPartInLayout) {
    EXPECT_TRUE(LayoutUtility::TakesPartInLayout(*go));
    auto* e = go->AddComponent<LayoutElement>();
    e->SetIgnoreLayout(true);
    EXPECT_FALSE(LayoutUtility::TakesPartInLayout(*go));
    e->SetEnabled(false);  // a disabled element ignores nothing
    EXPECT_TRUE(LayoutUtility::TakesPartInLayout(*go));
    go->SetActive(false);
    EXPECT_FALSE(LayoutUtility::TakesPartInLayout(*go));
    // Without a RectTransform there is nothing to place, so even an active object is left out.
    EXPECT_FALSE(LayoutUtility::TakesPartInLayout(*GameObject::Create("no rectangle")));
}

}  // namespace
