#pragma once
// The character in front of the block: its state, its moods shown on the face,
// power-mode announcements and the player's global power.
#include "engine/core/event.h"
#include "game/foundation/singleton.h"
#include "game/player/player_animation.h"
#include "game/player/player_attack.h"
#include "game/player/player_skin.h"

class Player : public Singleton<Player> {
public:
    static inline engine::Event<> OnPowerModeActivated;
    static inline engine::Event<> OnPowerModeDeActivated;

    ePlayerStates _PlayerStates = ePlayerStates::Idle;
    ::PlayerAttack _PlayerAttack;
    ::PlayerAnimation _PlayerAnim;
    ::PlayerSkin _PlayerSkin;
    int globalPower = 0;

    ePlayerStates PlayerStates() const { return _PlayerStates; }
    ::PlayerAttack& PlayerAttack() { return _PlayerAttack; }
    ::PlayerAnimation& PlayerAnim() { return _PlayerAnim; }
    ::PlayerSkin& PlayerSkin() { return _PlayerSkin; }
    int GlobalPower() const { return globalPower; }

    void PlayPowerMode();
    void StopPowerMode();
    void PlayerTired();
    void PlayerRecovered();
    void PlayerAngry();
    void PlayerHappy();
    void PlayerIdle();

    void InitializePower();
    void AddGlobalPower();
    void UpgradeGlobalPower();

    Player() { _PlayerAttack.owner = this; }

protected:
    void OnEnable() override;
    void OnDisable() override { _PlayerAttack.StateExit(); }
    void Update() override { _PlayerAttack.staminaUpdate(); }

private:
    // A new pose cuts the throw animation short of its release moment: the throw goes at once,
    // else the attack would wait for a release that never comes and take no tap again.
    void Trigger(ePlayerAnimation a) {
        if (a != ePlayerAnimation::Throw && _PlayerAttack._IsThrowing) _PlayerAttack.attacked();
        _PlayerAnim.SetTrigger(a, _PlayerSkin);
    }
    void Face(ePlayerAnimation a) { _PlayerSkin.SetSkinBasedOnAnim(a); }
};
