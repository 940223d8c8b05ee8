/*
 * Feeds fill values to the bar and the circle and counts the events that come back. The two differ
 * at the end: the bar completes on the first full value without drawing it, while the circle draws
 * that value and completes on the next one.
 */
#include "game/ui/widgets/progress_bar.h"

#include "tests/support/game_fixture.h"

namespace {

class ProgressBarTest : public GameFixture {
protected:
    ProgressBarTest() {
        engine::GameObject* go = engine::GameObject::Create("bar");
        go->AddComponent<engine::ui::Slider>();
        engine::GameObject::Create("FillBackground", &go->transform())
            ->AddComponent<engine::ui::Image>();
        engine::GameObject* units = engine::GameObject::Create("Units", &go->transform());
        units->AddComponent<engine::ui::Text>();
        // Added last, when the slider and both children exist. Nothing here hands them over; the
        // bar has its slider and label from the objects around it.
        bar = go->AddComponent<ProgressBar>();
        bar->OnComplete.Subscribe([this] { ++completed; });
        bar->OnUpdate.Subscribe([this] { ++updated; });
    }
    ProgressBar* bar = nullptr;
    int completed = 0;
    int updated = 0;
};

// Only 0.42 counts as an update, so the label still reads "42%" after the end is reached. Further
// full values do not complete again, and 7 is cut to 1 and treated the same.
TEST_F(ProgressBarTest, ReachingTheEndCompletesOnceAndKeepsTheLastDrawing) {
    bar->SetFillValue(0.42f);
    EXPECT_EQ(bar->m_txtUnits->text(), "42%");
    EXPECT_FLOAT_EQ(bar->m_slider->value(), 0.42f);
    bar->SetFillValue(1.f);
    bar->SetFillValue(1.f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(bar->m_txtUnits->text(), "42%");
    bar->SetFillValue(7.f);  // clamped: still the end
    EXPECT_EQ(completed, 1);
}

TEST_F(ProgressBarTest, TheCircleDrawsTheUpdateThatReachesTheEnd) {
    engine::GameObject* go = engine::GameObject::Create("circle");
    engine::GameObject::Create("FillBackground", &go->transform())
        ->AddComponent<engine::ui::Image>();
    auto* circle = go->AddComponent<ProgressCircle>();
    int done = 0;
    circle->OnComplete.Subscribe([&] { ++done; });
    Frame();
    // The first full value fills the picture to 1 but raises no event; the second call with the
    // same value does.
    circle->SetFillValue(1.f);
    EXPECT_FLOAT_EQ(circle->m_iFillImage->fillAmount(), 1.f);
    EXPECT_EQ(done, 0);
    circle->SetFillValue(1.f);
    EXPECT_EQ(done, 1);
}

}  // namespace
