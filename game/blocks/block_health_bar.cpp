/*
 * Resets the widgets for a new block and later moves them to the health the spawner reports, on a
 * scale of 0 to 100. A widget that is not set is skipped.
 */
#include "game/blocks/block_health_bar.h"

#include "engine/ui/ui_tweens.h"
#include "game/blocks/cube_spawner.h"
#include "game/ui/custom_maths.h"

void BlockHealthBar::InitalizedHealthBar(const std::string& i_NameBlock) {
    if (_Name) _Name->SetText(i_NameBlock);
    for (engine::ui::Slider* bar : {_HealthBar.get(), _WhiteHealthbar.get()}) {
        if (!bar) continue;
        // A slide left from the last block would go on changing the value and undo the reset to
        // 100.
        engine::KillTweens(bar, false);
        bar->SetMinValue(0);
        bar->SetMaxValue(100);
        bar->SetValue(100);
    }
    if (_PercentageText) _PercentageText->SetText("100%");
}

void BlockHealthBar::UpdateCubeHealthBar() {
    const float v = CubeSpawner::Instance()->_HealthPercentage();
    if (_PercentageText) _PercentageText->SetText(CustomMaths::RoundAsString(v, 1) + "%");
    if (_HealthBar) engine::ui::DoValue(*_HealthBar, v, 0.2f);
    // Starts 0.3 s late and lands at 0.5 s, while the health bar is done at 0.2 s, so the lost
    // part shows in white for a moment.
    if (_WhiteHealthbar) engine::ui::DoValue(*_WhiteHealthbar, v, 0.2f).SetDelay(0.3f);
}
