#pragma once
// The character's face: a texture swapped on its material to show its mood.
#include <memory>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "game/player/player_types.h"

struct PlayerSkin {
    static constexpr const char* TextureAssign = "_BaseMap";

    std::shared_ptr<engine::Texture> _TiredSprite;
    std::shared_ptr<engine::Texture> _PowermodeSprite;
    std::shared_ptr<engine::Texture> _IdleModeSprite;
    std::shared_ptr<engine::Texture> _HappyMode;
    std::shared_ptr<engine::Texture> _AngryMode;
    std::shared_ptr<engine::Material> _Playermat;

    void SetSkinBasedOnAnim(ePlayerAnimation target);
};
