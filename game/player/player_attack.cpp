/*
 * Turns a tap into a throw and keeps the stamina that throws use up. StateEnter fills the stamina
 * and subscribes to taps and to the animation's release moment. OnMouseClicked finds what was
 * tapped, stores the hit and starts the throw animation; attacked() later launches the throwers at
 * that stored hit and pays the cost. _IsThrowing is held between the two, so further taps are
 * ignored until the release. staminaUpdate waits out the cooldown after a paid attack and then
 * refills.
 */
#include "game/player/player_attack.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/tween/transform_tweens.h"
#include "game/blocks/destructible_cube.h"
#include "game/foundation/game_config.h"
#include "game/persistence/storage_manager.h"
#include "game/player/animation_call_back.h"
#include "game/player/pistol.h"
#include "game/player/player.h"
#include "game/player/selected_weapon.h"
#include "game/services/input_manager.h"

namespace {

std::string Shortest(float value) {
    char buffer[32];
    // Without a precision, to_chars writes the fewest digits that read back as the same float: 10
    // gives "10" and 12.5 gives "12.5".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

const CharacterSettings& Character() {
    return GameConfig::Instance()->CharacterSettings;
}

}  // namespace

float PlayerAttack::_FireRate() {
    return Character().FireRate;
}

int PlayerAttack::AttackCost(float weaponMultiplier, int powerLevel) {
    // A multiplier of 1.5 at level 10 gives 15 / 3.2 + 1 = 5.69, cut to 5. The added 1 keeps even
    // the weakest attack from being free.
    return static_cast<int>(weaponMultiplier * static_cast<float>(powerLevel) / 3.2f + 1);
}

AnimationCallBack* PlayerAttack::CallBack() const {
    return owner ? owner->_PlayerAnim.AnimCallBack() : nullptr;
}

void PlayerAttack::StateEnter() {
    if (!mainCamera) mainCamera = engine::Camera::main();
    // The scale to which attacked() grows the weapon object back.
    if (_MainBody) _InitialScaleOfWeapon = _MainBody->transform().localScale();
    StorageManager& storage = *StorageManager::Instance();
    maxStamina = Character().StaminaMultiplier * static_cast<float>(storage.StaminaLevel());
    currentStamina = maxStamina;
    baseRecoveryRate = static_cast<float>(storage.StaminaRecovery());
    if (engine::ui::Slider* slider = staminaSlider.get()) {
        slider->SetMaxValue(maxStamina);
        slider->SetValue(currentStamina);
    }
    StateExit();  // never subscribed twice
    if (AnimationCallBack* callBack = CallBack()) {
        attackToken_ = callBack->OnExecuteAttack.Subscribe([this] { attacked(); });
        // Remembered so that StateExit unsubscribes from this same object, even if the owner's
        // callback has been replaced since.
        subscribedCallBack_ = callBack;
    }
    tapToken_ = InputManager::OnMouseClicked.Subscribe([this] { OnMouseClicked(); });
    tapSubscribed_ = true;
    _TotalHit = 0;
    UpdateTexts();
}

// May run with nothing subscribed, as it does from StateEnter: each unsubscribe depends on its own
// record of a live subscription.
void PlayerAttack::StateExit() {
    if (AnimationCallBack* callBack = subscribedCallBack_.get())
        callBack->OnExecuteAttack.Unsubscribe(attackToken_);
    subscribedCallBack_ = nullptr;
    if (tapSubscribed_) InputManager::OnMouseClicked.Unsubscribe(tapToken_);
    tapSubscribed_ = false;
}

void PlayerAttack::OnMouseClicked() {
    if (_IsThrowing || !owner) return;
    // A camera made after the player's activation is taken up at the first tap.
    if (!mainCamera) mainCamera = engine::Camera::main();
    engine::Camera* camera = mainCamera.get();
    if (!camera) return;
    const glm::vec2 pointer = InputManager::TouchPosition();
    const engine::Ray ray = camera->ScreenPointToRay(glm::vec3(pointer, 0.f));
    engine::RaycastHit found;
    // The narrow cast goes first, so the wider one can only help a tap that would otherwise miss.
    if (!engine::Physics::SphereCast(ray.origin, kCastRadius, ray.direction, found,
                                     maxRaycastDistance, _TargetLayer) &&
        !CastAtTheLastFew(ray, found))
        return;
    if (owner->PlayerStates() == ePlayerStates::Tired || !found.transform()) return;
    _IsThrowing = true;
    // Kept until the release, because attacked() aims at this point and not at where the pointer
    // is by then.
    hit = found;
    engine::DoLookAtY(owner->transform(), hit.point, kTurnSeconds);
    owner->_PlayerAnim.SetSpeed(_FireRate());
    owner->_PlayerAnim.SetTrigger(ePlayerAnimation::Throw, owner->_PlayerSkin);
    _TotalHit += 1;
    // This throw is already counted. Only an idle player turns angry; PlayerHappy and StateEnter
    // set the count back to zero.
    if (_TotalHit >= GameConfig::Instance()->GameSettings.TotalHitToChangeToAngryMode &&
        owner->PlayerStates() == ePlayerStates::Idle)
        owner->PlayerAngry();
    // Rolled once per tap, so the damage calculation and the axe's look, which both ask later, get
    // the same answer.
    _IsSuperAxe = checkProbabilityOfSuperAmmo();
}

bool PlayerAttack::CastAtTheLastFew(const engine::Ray& ray, engine::RaycastHit& found) const {
    if (!engine::Physics::SphereCast(ray.origin, kLastFewReach, ray.direction, found,
                                     maxRaycastDistance, _TargetLayer))
        return false;
    const engine::Collider* collider = found.collider.get();
    if (!collider) return false;
    const DestructibleCube* part = collider->gameObject().GetComponentInParent<DestructibleCube>();
    // The wider reach counts only for a part that is nearly gone; anything else under it stays a
    // miss.
    return part && part->GetVoxels() && part->GetVoxels()->count() <= part->LastFewVoxels();
}

bool PlayerAttack::checkProbabilityOfSuperAmmo() {
    const float r = engine::Random::Range(0.f, 100.f);
    const CharacterSettings& c = Character();
    // With a base of 5, an increase of 10 and a level of 10, the limit is 5 * (20 / 100 + 1) = 6,
    // about a 6 percent chance.
    const float level = static_cast<float>(StorageManager::Instance()->SuperPickAxePowerProb());
    return r <
           c.PickAxeProbBaseValue * ((c.PickAxeProbabilityPercentageIncrease + level) / 100 + 1);
}

// Reached from the animation's release moment, or from Player::Trigger when another pose cuts the
// throw short.
void PlayerAttack::attacked() {
    if (_MainBody) engine::KillTweens(&_MainBody->transform(), false);
    if (engine::GameObject* weapon = _WeaponObject.get()) {
        engine::Transform& w = weapon->transform();
        // The weapon vanishes as the projectile leaves, then grows back into the hand.
        w.SetLocalScale(glm::vec3(0.f));
        engine::KillTweens(&w, false);
        engine::Ref<engine::GameObject> ref = weapon;
        const glm::vec3 target = _InitialScaleOfWeapon;
        engine::DoScale(w, target, _FireRate() * 0.5f)
            .SetEase(_ScaleEffect)
            .OnComplete([ref, target] {
                if (ref) ref->transform().SetLocalScale(target);
            });
    }
    for (const engine::Ref<Pistol>& thrower : _AllProjectileThrower)
        if (Pistol* p = thrower.get()) p->ExecuteAttack(hit.point);
    // Must be cleared before UseStamina: that can tire the player, and the Tired trigger calls
    // attacked() again while a throw is still marked, which would launch twice.
    _IsThrowing = false;
    UseStamina();
}

void PlayerAttack::UseStamina() {
    if (!owner) return;
    const ePlayerStates state = owner->PlayerStates();
    // Attacks in power mode are free and do not restart the cooldown either.
    if (state == ePlayerStates::PowerMode || state == ePlayerStates::Tired) return;
    const int cost =
        AttackCost(SelectedWeaponMultiplier(), StorageManager::Instance()->PowerLevel());
    // The fraction is dropped before paying: 7.8 less a cost of 5 leaves 2, and 3.4 less 5 stops
    // at 0.
    currentStamina = std::max(std::trunc(currentStamina) - static_cast<float>(cost), 0.f);
    if (currentStamina <= 0) owner->PlayerTired();
    recoveryCooldown = recoveryDelay;
    ShowStamina();
}

void PlayerAttack::staminaUpdate() {
    // Recovery waits until the cooldown has run out, and each paid attack sets it back to the full
    // delay.
    if (recoveryCooldown > 0)
        recoveryCooldown -= engine::Time::deltaTime();
    else if (currentStamina < maxStamina)
        RecoverStamina();
    ShowStamina();
}

// The scene binds the bar and the text after the player's activation, so the maximum is kept
// in step here too: a bar left at its default maximum of 1 read full at 1 of 10.
void PlayerAttack::ShowStamina() {
    if (engine::ui::Slider* slider = staminaSlider.get()) {
        if (slider->maxValue() != maxStamina) slider->SetMaxValue(maxStamina);
        slider->SetValue(currentStamina);
    }
    const engine::ui::Text* text = _StaminaText.get();
    // The text is rewritten only when the bound element, the whole-number stamina or the maximum
    // differs from what was last shown.
    if (text && (text->handle() != shownText_ ||
                 static_cast<long long>(std::trunc(currentStamina)) != shownStamina_ ||
                 maxStamina != shownMax_))
        UpdateTexts();
}

void PlayerAttack::RecoverStamina() {
    currentStamina =
        std::clamp(currentStamina + baseRecoveryRate * engine::Time::deltaTime(), 0.f, maxStamina);
    // A tired player stays tired until this share of the maximum is back, not just until stamina
    // leaves zero.
    if (owner && currentStamina >= kRecoveredFraction * maxStamina &&
        owner->PlayerStates() == ePlayerStates::Tired) {
        // Cleared first, since the Idle trigger in PlayerRecovered would otherwise release a throw
        // that is still marked.
        _IsThrowing = false;
        owner->PlayerRecovered();
    }
    UpdateTexts();
}

void PlayerAttack::UpgradeStamina() {
    StorageManager& storage = *StorageManager::Instance();
    storage.SetStaminaLevel(storage.StaminaLevel() + 1);
    maxStamina = Character().StaminaMultiplier * static_cast<float>(storage.StaminaLevel());
    // An upgrade raises the maximum without refilling: at a multiplier of 10, going from level 1
    // to 2 turns 4/10 into 4/20.
    currentStamina = std::min(currentStamina, maxStamina);
    if (engine::ui::Slider* slider = staminaSlider.get()) slider->SetMaxValue(maxStamina);
    UpdateTexts();
}

void PlayerAttack::UpgradeRecoverySpeed() {
    StorageManager& storage = *StorageManager::Instance();
    storage.SetStaminaRecovery(storage.StaminaRecovery() + 1);
    // The stored value is points per second, so 3 restores 3 stamina each second.
    baseRecoveryRate = static_cast<float>(storage.StaminaRecovery());
    UpdateTexts();
}

void PlayerAttack::UpdateTexts() {
    engine::ui::Text* text = _StaminaText.get();
    if (!text) return;
    // These three records are what ShowStamina compares against, so they are updated together with
    // the text. Stamina of 7.8 out of 10 reads "7/10".
    shownStamina_ = static_cast<long long>(std::trunc(currentStamina));
    shownMax_ = maxStamina;
    shownText_ = text->handle();
    text->SetText(std::to_string(shownStamina_) + "/" + Shortest(maxStamina));
}
