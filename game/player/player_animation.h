#pragma once
// The character's animator.
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "game/player/animation_call_back.h"
#include "game/player/player_skin.h"

struct PlayerAnimation {
    engine::Ref<engine::Animator> _PlayerAnim;
    engine::Ref<::AnimationCallBack> _AnimCallBack;  // carries the throw's release moment

    ::AnimationCallBack* AnimCallBack() const { return _AnimCallBack.get(); }
    // Fires the trigger named after `target`, then shows its face on `skin`.
    void SetTrigger(ePlayerAnimation target, PlayerSkin& skin);
    void SetSpeed(float speed);
};
