#pragma once
// Pictures loaded once per process and shared by path.
#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace engine {

// The texture of a picture under the asset root, loaded on first use. A
// picture that cannot be read is reported once, naming the file, and gives null.
std::shared_ptr<Texture> LoadTextureCached(const std::string& path);

}  // namespace engine
