#pragma once
// The timed challenge: destroy a number of blocks before the clock runs out; every destroyed
// block adds a second. A win unlocks the next locked block type and makes the next challenge
// on this block level harder.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/particle_burst.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/foundation/singleton.h"

class TimerChallenge : public Singleton<TimerChallenge> {
public:
    // True when a challenge starts, false when it stops for any reason.
    static inline engine::Event<bool> OnChallegedStateChanged;

    engine::Ref<engine::ui::CanvasGroup> _TimerChallengeCanvasGroup;
    engine::Ref<engine::ui::CanvasGroup> _HealthBarCanvasGroup;
    engine::Ref<engine::ui::Slider> _TimerSlider;
    engine::Ref<engine::ui::Text> _DestroyedText;
    engine::Ref<engine::ui::Text> _TimerCubeNameText;
    engine::Ref<engine::ui::Text> HealthBarCubeNameText;
    engine::Ref<engine::ui::Text> _TimerText;
    std::vector<engine::Ref<engine::ParticleBurst>> _AllCompeteParticle;
    int _TotalDestroyed = 0;
    float currentTimer = 0.f;
    float maxTimer = 30.f;
    int _TargetDestroyed = 10;
    int _baseTargetValue = 10;

    bool IsInChallengeMode() const { return _IsInChallengeMode; }
    // Wins on the current block level, stored per level.
    int BlockChallengeData() const;
    void SetBlockChallengeData(int wins) const;
    static std::string BlockChallengeKey(int blockLevel);

    int GetTargetToDestroyValue();
    void TimerChallengeClicked();
    void TimerStopped();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnBlockDestroyed();
    void RefreshTexts();
    void Succeed();
    void Fail();
    static void Notify(const std::string& text);

    bool _IsInChallengeMode = false;
    engine::EventToken blockToken_;
};
