#pragma once
// The chest on the chest screen: its opening animation rolls a weapon at the burst and, at the
// end, sends the won weapon's picture off and closes the screen.
#include <array>
#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

class RewardWeaponChestScreen;

class Chest : public engine::Component {
public:
    static constexpr const char* kExplodeEvent = "ChestExplode";
    static constexpr const char* kCompleteEvent = "ChestComplete";
    static constexpr const char* kOpenState = "Open";

    engine::Ref<engine::Animator> _PlayAnim;
    engine::Ref<engine::ui::CanvasGroup> _CanvasGroup;
    engine::Ref<engine::ui::RectTransform> _RectTranform;
    engine::Ref<RewardWeaponChestScreen> _TargetScreen;
    engine::Ref<engine::ui::Image> _Icon;
    engine::Ref<engine::ui::RectTransform> _TargetPosition;

    void GiveChestReward();
    // Rolls and grants the weapon of the opening under way; once per opening.
    void ChestExplode();
    void ChestComplete();
    // Grants the weapon now when the opening has not reached its burst yet (the screen is
    // closing early); nothing otherwise.
    void GrantDueReward();

    // The weapon index of a roll r in [0, 100]: rarer grades below lower bounds.
    static int RollIndex(float r);
    // An opening clip of `length` seconds with the burst and the end at the given times.
    static std::shared_ptr<const engine::AnimatorController> MakeOpeningController(
        float length, float explodeAt, float completeAt);

    int lastRolledIndex() const { return lastRolledIndex_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Rolls and adds the opening's weapon; `show` puts its picture on the chest.
    void GrantWeapon(bool show);

    bool iconPlaceKnown_ = false;
    glm::vec3 iconScale_{1.f};
    glm::vec3 iconPosition_{0.f};
    int lastRolledIndex_ = -1;
    bool rewardDue_ = false;  // an opening has started and its weapon is not granted yet
    engine::Subscriptions subscriptions_;
};
