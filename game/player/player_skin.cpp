/*
 * Maps the character's moods to text and to faces. The names double as state and trigger names
 * where the animator controller is built, so changing a string here renames both there. The face
 * swap acts on one shared material.
 */
#include "game/player/player_skin.h"

std::string_view ePlayerAnimationName(ePlayerAnimation a) {
    switch (a) {
        case ePlayerAnimation::Throw:
            return "Throw";
        case ePlayerAnimation::Powermode:
            return "Powermode";
        case ePlayerAnimation::Idle:
            return "Idle";
        case ePlayerAnimation::Tired:
            return "Tired";
        case ePlayerAnimation::Happy:
            return "Happy";
        case ePlayerAnimation::Angry:
            return "Angry";
    }
    // Reached only by a value outside the enum, such as a bad cast.
    return "";
}

void PlayerSkin::SetSkinBasedOnAnim(ePlayerAnimation target) {
    std::shared_ptr<engine::Texture> face;
    switch (target) {
        case ePlayerAnimation::Powermode:
            face = _PowermodeSprite;
            break;
        case ePlayerAnimation::Idle:
            face = _IdleModeSprite;
            break;
        case ePlayerAnimation::Tired:
            face = _TiredSprite;
            break;
        case ePlayerAnimation::Happy:
            face = _HappyMode;
            break;
        case ePlayerAnimation::Angry:
            face = _AngryMode;
            break;
        case ePlayerAnimation::Throw:
            // A throw has no face of its own: the texture from the last mood stays on.
            return;
    }
    if (_Playermat) _Playermat->SetTexture(TextureAssign, face);
}
