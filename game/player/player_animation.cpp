/*
 * Passes triggers and speed to the animator if one is bound; the face changes even without one.
 */
#include "game/player/player_animation.h"

void PlayerAnimation::SetTrigger(ePlayerAnimation target, PlayerSkin& skin) {
    if (engine::Animator* a = _PlayerAnim.get()) a->SetTrigger(ePlayerAnimationName(target));
    skin.SetSkinBasedOnAnim(target);
}

void PlayerAnimation::SetSpeed(float speed) {
    if (engine::Animator* a = _PlayerAnim.get()) a->SetSpeed(speed);
}
