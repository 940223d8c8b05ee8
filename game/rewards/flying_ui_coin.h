#pragma once
// The pooled icon that carries one piece of a reward to its HUD counter and
// credits its value on arrival.
#include <functional>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/math/easing.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/progression/resource_type.h"

class FlyingUiCoin : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> m_CoinTransform;
    engine::Ref<engine::GameObject> m_ParentTransform;  // the icon's parent when it was made
    engine::Ease _CoinMoveEase = engine::Ease::InOutSine;
    engine::Ref<engine::ui::Image> _RewardImage;

    void Initialize(ResourceType i_Type, glm::vec3 i_TargetPos, glm::vec3 i_InitialPos,
                    float i_CoinValue, bool CanExplode, std::function<void()> OnComplete);
    void CompleteCoinMovement(ResourceType i_Type, float i_CoinValue,
                              std::function<void()> OnComplete);

    // Credits the flight still in the air at once (when the game ends mid-flight).
    bool inFlight() const { return flying_; }
    void CreditNow();
    // Credits every icon still in the air; returns how many there were.
    static int CreditAllInFlight();
    // What the icons of `type` still in the air will add when they arrive.
    static float ValueInFlight(ResourceType type);
    // How many icons are awake and not yet destroyed.
    static size_t ListedCount();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Flight {
        ResourceType type{};
        glm::vec3 target{}, start{};
        float value = 0;
        std::function<void()> onComplete;
    };
    engine::Routine PlainFlight(Flight f);
    engine::Routine BurstFlight(Flight f);
    void FlyTo(Flight f);
    void PopIn(const Flight& f, float scale, float duration);

    Flight current_;
    bool flying_ = false;
    bool listed_ = false;
    size_t listIndex_ = 0;  // this icon's place in the list of awake icons
    uint32_t flight_ = 0;   // which flight a pending move belongs to
};
