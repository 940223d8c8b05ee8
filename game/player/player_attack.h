#pragma once
// The player's attack and stamina: a tap on the block turns the character and starts the
// throw; at the throw's release moment every thrower fires and stamina is spent. At zero
// stamina the player is tired until recovery brings it back to 35 %.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/event.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/math/animation_curve.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

class Pistol;
class Player;
class AnimationCallBack;

struct PlayerAttack {
    std::vector<engine::Ref<Pistol>> _AllProjectileThrower;
    float maxRaycastDistance = 50;
    engine::Ref<engine::GameObject> _WeaponObject;
    engine::Ref<engine::GameObject> _MainBody;
    engine::AnimationCurve _ScaleEffect = engine::AnimationCurve::Linear(0, 0, 1, 1);
    glm::vec3 _InitialScaleOfWeapon{1.f};
    engine::Ref<engine::Camera> mainCamera;
    int32_t _TotalHit = 0;  // taps on the current block
    engine::LayerMask _TargetLayer{~0u};
    float maxStamina = 10;
    float currentStamina = 0;
    float baseRecoveryRate = 5;
    float recoveryDelay = 2;
    engine::Ref<engine::ui::Slider> staminaSlider;
    engine::Ref<engine::ui::Text> _StaminaText;
    float recoveryCooldown = 0;
    engine::RaycastHit hit;
    bool _IsThrowing = false;
    bool _IsSuperAxe = false;

    static constexpr float kCastRadius = 0.25f;
    // How far from a tap's line the last few voxels of a part are still reached.
    static constexpr float kLastFewReach = 0.75f;
    static constexpr float kTurnSeconds = 0.2f;
    static constexpr float kRecoveredFraction = 0.35f;

    bool IsSuperAxe() const { return _IsSuperAxe; }
    static float _FireRate();

    // The player that owns this record; set by the player.
    Player* owner = nullptr;

    void StateEnter();
    void StateExit();
    void staminaUpdate();
    void OnMouseClicked();
    // The wider cast for a tap that reached nothing: it counts only on a part down to its last
    // few voxels, small and hard to hit as they are.
    bool CastAtTheLastFew(const engine::Ray& ray, engine::RaycastHit& found) const;
    void attacked();
    void UseStamina();
    void RecoverStamina();
    void UpdateTexts();
    bool checkProbabilityOfSuperAmmo();
    void BlockDestroyed() { _TotalHit = 0; }
    void UpgradeStamina();
    void UpgradeRecoverySpeed();

    // What an attack costs with the selected weapon's multiplier and the power level.
    static int AttackCost(float weaponMultiplier, int powerLevel);

private:
    AnimationCallBack* CallBack() const;
    // Brings the bar (maximum and value) and the text in line with the stamina; the text is
    // written only when its numbers change.
    void ShowStamina();
    long long shownStamina_ = -1;
    float shownMax_ = -1;
    engine::Handle shownText_{};
    engine::EventToken attackToken_, tapToken_;
    engine::Ref<AnimationCallBack> subscribedCallBack_;
    bool tapSubscribed_ = false;
};
