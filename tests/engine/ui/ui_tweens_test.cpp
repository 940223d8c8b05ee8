/*
 * Checks that tweens carry a group's alpha, an image's fill and a slider's value to their ends,
 * and that killing one leaves its value where it was.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/core/scene.h"
#include "tests/support/engine_fixture.h"

namespace {

using UiTweensTest = EngineFixture;

TEST_F(UiTweensTest, FadesFillsAndSliderValuesReachTheirEndsAndStopByControl) {
    engine::GameObject* go = engine::GameObject::Create("panel");
    auto* group = go->AddComponent<engine::ui::CanvasGroup>();
    auto* image = go->AddComponent<engine::ui::Image>();
    auto* slider = go->AddComponent<engine::ui::Slider>();
    slider->SetMaxValue(100);
    engine::ui::DoFade(*group, 0.f, 0.2f);
    engine::ui::DoFillAmount(*image, 2.f, 0.2f);  // fills clamp at 1
    engine::ui::DoValue(*slider, 40.f, 0.2f);
    // 15 frames of 1/60 s make 0.25 s, enough for the 0.2 s tweens to finish.
    Frames(15);
    EXPECT_FLOAT_EQ(group->alpha(), 0.f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.f);
    EXPECT_FLOAT_EQ(slider->value(), 40.f);

    engine::ui::DoValue(*slider, 90.f, 1.f);
    Frames(3);
    // The finished tween to 40 no longer counts, so one is left to kill.
    EXPECT_EQ(engine::KillTweens(slider), 1);
    float stopped = slider->value();
    // A full second, in which a tween still alive would have reached 90.
    Frames(60);
    EXPECT_FLOAT_EQ(slider->value(), stopped);
    EXPECT_LT(stopped, 90.f);
}

}  // namespace
