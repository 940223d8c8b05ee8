#pragma once
// The character's animator.
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "game/player/player_skin.h"

struct PlayerAnimation {
    engine::Ref<engine::Animator> _PlayerAnim;
    // Fires the trigger named after `target`, then shows its face on `skin`.
    void SetTrigger(ePlayerAnimation target, PlayerSkin& skin);
    void SetSpeed(float speed);
};
