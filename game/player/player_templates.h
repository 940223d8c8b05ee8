#pragma once
// The character's authored objects, registered as object templates: the blocky character
// with its animator, thrower and faces, the thrown axe, its hit effect and the damage number.
#include <memory>

class ParabolicProjectile;

namespace player_templates {

inline constexpr const char* kCharacter = "PlayerCharacter";
inline constexpr const char* kAxe = "Axe";
inline constexpr const char* kHitEffect = "AxeExplode_FX";
inline constexpr const char* kDamageText = "DamageTextEffect";

inline constexpr const char* kFaceFiles[] = {
    "textures/player/face_idle.png",      "textures/player/face_angry.png",
    "textures/player/face_happy.png",     "textures/player/face_tired.png",
    "textures/player/face_powermode.png",
};

// Seconds into the throw clip (before the animator's speed) at which the axe leaves the hand.
inline constexpr float kThrowClipLength = 1.0f;
inline constexpr float kThrowReleaseTime = 0.45f;
// The tag the character and its axes carry; voxels react on their own only to "Projectile",
// so a hit is the axe's alone.
inline constexpr const char* kCharacterTag = "Player";

// Registers the four templates with the current engine. The flight is read from its data
// asset; a faulty asset is logged and the flight's defaults are used.
void Register();
// The flight every thrower of the character shares (after Register).
std::shared_ptr<ParabolicProjectile> SharedFlight();

}  // namespace player_templates
