/*
 * Runs a chest opening from the first frame of its animation to the closing of the screen, and
 * pays exactly one roll for it. GiveChestReward marks a reward as due and starts the clip; the
 * clip's two events call ChestExplode, which rolls and adds the weapon, and ChestComplete, which
 * sends the picture off. The rewardDue_ flag ties the paths together: the burst, an early close
 * and a scene unload all test it, and whichever comes first clears it.
 */
#include "game/rewards/chest.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/math/random.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/sprite_library.h"
#include "engine/ui/ui_tweens.h"
#include "game/foundation/data_manager.h"
#include "game/progression/weapon_data.h"
#include "game/services/sound_manager.h"
#include "game/ui/selection/selection_screens.h"

void Chest::Awake() {
    // Leaving the game (a quit, a signal, a scene change) before the burst would lose the
    // weapon of a chest already used up; the scene is still whole here.
    subscriptions_.Add(engine::Engine::Current().scenes().sceneUnloading, [this](int) {
        if (!rewardDue_) return;
        GrantWeapon(false);
        engine::Log::Info("Chest: the game is leaving mid-opening; the weapon is granted now");
    });
    // Without an animator no event will arrive, so the weapon is paid by GrantDueReward or by the
    // scene unloading.
    if (!_PlayAnim) return;
    engine::Ref<Chest> self = this;
    _PlayAnim->BindEvent(kExplodeEvent, [self] {
        if (self) self->ChestExplode();
    });
    _PlayAnim->BindEvent(kCompleteEvent, [self] {
        if (self) self->ChestComplete();
    });
}

// The clip carries the event names that Awake binds. The burst should come before the end, so that
// the picture flying off is already the won weapon's.
std::shared_ptr<const engine::AnimatorController> Chest::MakeOpeningController(float length,
                                                                               float explodeAt,
                                                                               float completeAt) {
    auto clip = std::make_shared<engine::AnimationClip>("ChestOpen", length);
    clip->AddEvent(explodeAt, kExplodeEvent).AddEvent(completeAt, kCompleteEvent);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState(kOpenState, clip);
    controller->SetDefaultState(kOpenState);
    return controller;
}

void Chest::GiveChestReward() {
    // Each opening starts the picture where it was authored, not where the last jump left it.
    if (_Icon) {
        engine::Transform& icon = _Icon->transform();
        // Recorded on the first opening only: later the icon may still be moved and shrunk by
        // ChestComplete, and that would be taken for its authored place.
        if (!iconPlaceKnown_) {
            iconScale_ = icon.localScale();
            iconPosition_ = icon.localPosition();
            iconPlaceKnown_ = true;
        }
        // Stopped before the reset, or a hop still running would pull the icon away again.
        engine::KillTweens(&icon, false);
        icon.SetLocalScale(iconScale_);
        icon.SetLocalPosition(iconPosition_);
    }
    // Set before the clip plays, so that a burst at the very start finds it.
    rewardDue_ = true;
    if (_PlayAnim) _PlayAnim->SetEnabled(true);
    if (_CanvasGroup) engine::ui::DoFade(*_CanvasGroup, 1.f, 0.2f);
    if (_PlayAnim) _PlayAnim->Play(kOpenState, 0.f);
}

// With r spread evenly over 0 to 100, indices 5 down to 0 get 0.5, 1.5, 6, 12, 33 and 47 percent.
// The bounds are exclusive: 0.5 gives 4, 10 gives 2, and 100 gives 0.
int Chest::RollIndex(float r) {
    if (r < 0.5f) return 5;
    if (r < 2.f) return 4;
    if (r < 8.f) return 3;
    if (r < 20.f) return 2;
    if (r < 53.f) return 1;
    return 0;
}

void Chest::GrantDueReward() {
    if (rewardDue_) ChestExplode();
}

void Chest::OnDestroy() {
    // The unloading handler holds a bare this, so it must not outlast the chest.
    subscriptions_.Reset();
}

void Chest::ChestExplode() {
    // The burst of an opening already paid (the screen closed first) grants nothing more.
    if (!rewardDue_) return;
    GrantWeapon(true);
    SoundManager::Instance()->PlaySoundFX(eSounds::Buy);
}

void Chest::GrantWeapon(bool show) {
    // Cleared before anything else, so a listener of OnItemAdded that closes the screen cannot
    // cause a second grant. It stays cleared when the roll finds no weapon; there is no second
    // try.
    rewardDue_ = false;
    WeaponData* weapons = DataManager::GetWeaponData();
    const int index = RollIndex(engine::Random::Range(0.f, 100.f));
    const WeaponTypes* won = weapons ? weapons->GetItemFromIndex(index) : nullptr;
    if (won) {
        lastRolledIndex_ = index;
        if (show && _Icon && !won->icon.empty())
            _Icon->SetSprite(engine::ui::LoadSprite(won->icon));
        // AddItem takes a grade, so the rolled record is turned back into its type by name.
        weapons->AddItem(weapons->GetItemType(*won));
    } else {
        engine::Log::Error("Chest: the weapon list has no entry " + std::to_string(index) +
                           "; at least six weapons are needed");
    }
}

void Chest::ChestComplete() {
    if (_PlayAnim) _PlayAnim->SetEnabled(false);
    engine::Ref<Chest> self = this;
    auto finish = [self] {
        if (!self) return;
        if (self->_CanvasGroup) engine::ui::DoFade(*self->_CanvasGroup, 0.f, 0.2f);
        if (self->_TargetScreen) self->_TargetScreen->CloseMenu();
    };
    // With nothing to fly or nowhere to go, the screen still has to close.
    if (!_Icon || !_TargetPosition) {
        finish();
        return;
    }
    engine::Transform& icon = _Icon->transform();
    // Shrinks over the same half second as the hop, so the icon lands at a tenth of its scale.
    engine::DoScale(icon, 0.1f, 0.5f);
    engine::DoHop(icon, _TargetPosition->transform().position(), 2.f, 0.5f)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete(finish);
}
