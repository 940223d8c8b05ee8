/*
 * Runs a countdown against a block count and settles the result. TimerChallengeClicked works out
 * the target, resets count and clock and raises the state event. While the mode is on, destroyed
 * blocks raise the count and add time, and Update drains the clock and picks Succeed or Fail. Both
 * end in TimerStopped, which clears the mode and announces it.
 */
#include "game/challenges/timer_challenge.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/ui_tweens.h"
#include "game/blocks/cube_spawner.h"
#include "game/foundation/data_manager.h"
#include "game/persistence/storage_manager.h"
#include "game/progression/items_data.h"
#include "game/services/core_loop_sounds.h"
#include "game/ui/custom_maths.h"
#include "game/ui/hud_manager.h"

std::string TimerChallenge::BlockChallengeKey(int blockLevel) {
    return "BlockChallengeData" + std::to_string(blockLevel);
}

int TimerChallenge::BlockChallengeData() const {
    // A level with nothing stored counts as 0 wins.
    return engine::Prefs::GetInt(BlockChallengeKey(StorageManager::Instance()->TargetBlockLevel()),
                                 0);
}

void TimerChallenge::SetBlockChallengeData(int wins) const {
    engine::Prefs::SetInt(BlockChallengeKey(StorageManager::Instance()->TargetBlockLevel()), wins);
}

int TimerChallenge::GetTargetToDestroyValue() {
    // Each win adds twice the base: with a base of 10, wins of 0, 1 and 2 give 10, 30 and 50. The
    // result is stored as well, since Update compares against the field.
    _TargetDestroyed = _baseTargetValue + _baseTargetValue * BlockChallengeData() * 2;
    return _TargetDestroyed;
}

void TimerChallenge::OnEnable() {
    // Begins from the stopped state, so the health bar fades in and listeners hear false.
    TimerStopped();
    blockToken_ = CubeSpawner::OnBlockDestroyed.Subscribe([this] { OnBlockDestroyed(); });
    GetTargetToDestroyValue();
}

void TimerChallenge::OnDisable() {
    CubeSpawner::OnBlockDestroyed.Unsubscribe(blockToken_);
}

void TimerChallenge::Notify(const std::string& text) {
    HudManager::Notify(text);
}

void TimerChallenge::TimerChallengeClicked() {
    GetTargetToDestroyValue();
    if (_TimerChallengeCanvasGroup) engine::ui::DoFade(*_TimerChallengeCanvasGroup, 1.f, 0.2f);
    if (_HealthBarCanvasGroup) engine::ui::DoFade(*_HealthBarCanvasGroup, 0.f, 0.2f);
    _TotalDestroyed = 0;
    currentTimer = maxTimer;
    if (_TimerSlider) {
        _TimerSlider->SetMaxValue(currentTimer);
        _TimerSlider->SetValue(currentTimer);
    }
    RefreshTexts();
    // Set before the event, so a listener that asks IsInChallengeMode gets true.
    _IsInChallengeMode = true;
    OnChallegedStateChanged.Raise(true);
    Notify("Challenge Started");
}

void TimerChallenge::TimerStopped() {
    if (_TimerChallengeCanvasGroup) engine::ui::DoFade(*_TimerChallengeCanvasGroup, 0.f, 0.2f);
    if (_HealthBarCanvasGroup) engine::ui::DoFade(*_HealthBarCanvasGroup, 1.f, 0.2f);
    _IsInChallengeMode = false;
    OnChallegedStateChanged.Raise(false);
}

void TimerChallenge::OnBlockDestroyed() {
    // Blocks broken outside a challenge add neither count nor time.
    if (!_IsInChallengeMode) return;
    ++_TotalDestroyed;
    currentTimer += 1.f;
    Notify("1sec Added");
}

void TimerChallenge::Update() {
    if (!_IsInChallengeMode) return;
    const float before = currentTimer;
    // Stopping at exactly 0 is what lets the equality test below detect the end.
    currentTimer = std::max(0.f, currentTimer - engine::Time::deltaTime());
    if (CoreLoopSounds* sounds = CoreLoopSounds::Current())
        sounds->ChallengeClock(before, currentTimer);
    if (_TimerSlider) _TimerSlider->SetValue(currentTimer);
    // Tested before the clock, so having the target in the frame that time runs out is a win.
    const bool reached = _TotalDestroyed >= _TargetDestroyed;
    if (reached) {
        Succeed();
    } else if (currentTimer == 0.f) {
        Fail();
    }
    RefreshTexts();
}

void TimerChallenge::RefreshTexts() {
    if (_DestroyedText) _DestroyedText->SetText(std::to_string(_TotalDestroyed) + " destroyed");
    if (_TimerCubeNameText && HealthBarCubeNameText) {
        _TimerCubeNameText->SetText(HealthBarCubeNameText->text());
    }
    if (_TimerText) _TimerText->SetText(CustomMaths::RoundAsString(currentTimer, 1) + " sec");
}

void TimerChallenge::Succeed() {
    if (ItemsData* items = DataManager::GetItemsData()) {
        // Makes one unlock call at most, for the first locked entry in list order that has an item
        // type.
        for (const ItemsTypes& entry : items->Items) {
            if (entry.isUnlocked()) continue;
            const ItemType type = items->GetItemType(entry);
            if (type == kNoItemType) continue;
            items->UnlockItem(type);
            break;
        }
    }
    for (const engine::Ref<engine::ParticleBurst>& fx : _AllCompeteParticle) {
        if (fx) fx->Play();
    }
    // Must come before TimerStopped, whose event makes the HUD button rewrite its label from this
    // count. With a base of 10, a first win takes the label from x10 to x30 on the same block
    // level.
    SetBlockChallengeData(BlockChallengeData() + 1);
    if (CoreLoopSounds* sounds = CoreLoopSounds::Current()) sounds->ChallengeWon();
    Notify("New Item Unlocked");
    TimerStopped();
}

void TimerChallenge::Fail() {
    if (CoreLoopSounds* sounds = CoreLoopSounds::Current()) sounds->ChallengeFailed();
    Notify("Failed");
    TimerStopped();
}
