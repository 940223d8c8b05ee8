#include "game/ui/widgets/text_outline.h"

#include "game/ui/layouts/layout_kit.h"
#include "tests/support/game_fixture.h"

namespace {

using TextOutlineTest = GameFixture;

// The outline is the text drawn again behind it: whatever the label says, every copy says it,
// in the dark, from the frame it changes.
TEST_F(TextOutlineTest, TheCopiesBehindALabelFollowItsText) {
    engine::GameObject* banner = engine::GameObject::Create("Banner");
    engine::ui::RectTransform::Ensure(*banner).SetSizeDelta({700.f, 90.f});
    engine::ui::Text* face = layouts::OutlinedLabel(banner, "POWER MODE!", 72);
    auto* outline = banner->GetComponent<TextOutline>();
    ASSERT_NE(outline, nullptr);
    ASSERT_EQ(outline->face.get(), face);
    ASSERT_EQ(outline->copies.size(), 9u);
    // Drawn in child order: the copies come first, so the face is on top of them.
    EXPECT_EQ(banner->transform().childCount(), 10);
    EXPECT_EQ(&banner->transform().GetChild(9)->gameObject(), &face->gameObject());
    for (const auto& copy : outline->copies) {
        EXPECT_EQ(copy->text(), "POWER MODE!");
        EXPECT_EQ(copy->fontSize(), face->fontSize());
        EXPECT_LT(copy->color().r + copy->color().g + copy->color().b, 0.5f);
    }
    face->SetText("1sec Added");
    Frame();
    for (const auto& copy : outline->copies) EXPECT_EQ(copy->text(), "1sec Added");
}

}  // namespace
