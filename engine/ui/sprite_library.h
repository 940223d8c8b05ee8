#pragma once
// Sprites made from whole pictures, loaded once per process and shared by path.
#include <string>

#include "engine/ui/sprite.h"

namespace engine::ui {

// Null (with the loader's message) when the picture cannot be read.
SpriteRef LoadSprite(const std::string& path);

}  // namespace engine::ui
