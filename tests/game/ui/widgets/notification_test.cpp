/*
 * Follows a message through its life: it starts one screen height up, slides to its resting place,
 * stays, and fades out. Initialize sets the text and starts the routine, and the frames that
 * follow move the panel and change the group's alpha, which is what the tests read.
 */
#include "game/ui/widgets/notification.h"

#include "engine/core/screen.h"
#include "tests/support/game_fixture.h"

namespace {

// Panel, group and text all sit on the notification's own object.
class NotificationTest : public GameFixture {
protected:
    NotificationTest() {
        engine::GameObject* go = engine::GameObject::Create("notification");
        panel = &engine::ui::RectTransform::Ensure(*go);
        group = go->AddComponent<engine::ui::CanvasGroup>();
        text = go->AddComponent<engine::ui::Text>();
        n = go->AddComponentWith<Notification>([&](Notification& x) {
            x.panelTransform = panel;
            x.canvasGroup = group;
            x._Description = text;
        });
    }
    engine::ui::RectTransform* panel = nullptr;
    engine::ui::CanvasGroup* group = nullptr;
    engine::ui::Text* text = nullptr;
    Notification* n = nullptr;
};

TEST_F(NotificationTest, SlidesInStaysAndFades) {
    EXPECT_FLOAT_EQ(group->alpha(), 0.f);
    n->Initialize("Challenge Started");
    EXPECT_EQ(text->text(), "Challenge Started");
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, static_cast<float>(engine::Screen::height()));
    // The slide has ended by now, at y = 0 and fully opaque.
    Frames(31);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, 0.f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);
    // 60 * 2 + 40 = 160 more frames cover both the stay and the fade. Once they are over the
    // routine handle is empty again.
    Frames(60 * 2 + 40);
    EXPECT_FLOAT_EQ(group->alpha(), 0.f);
    EXPECT_FALSE(n->currentRoutine);
}

TEST_F(NotificationTest, ASecondMessageReplacesTheFirstMidSlide) {
    n->Initialize("1sec Added");
    Frames(10);
    // Proves that the first slide was under way, so finding the full height again after the second
    // call means a restart and not a panel that never moved.
    EXPECT_LT(panel->anchoredPosition().y, static_cast<float>(engine::Screen::height()));
    n->Initialize("Failed");
    EXPECT_EQ(text->text(), "Failed");
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, static_cast<float>(engine::Screen::height()));
    EXPECT_FLOAT_EQ(group->alpha(), 0.f);
}

}  // namespace
