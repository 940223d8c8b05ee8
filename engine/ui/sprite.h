#pragma once
// A picture as the UI refers to it: where it came from and which part of its
// texture it covers. The renderer owns the texture; the UI only carries the handle.
#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/screen.h"

namespace engine {
class Texture;
}

namespace engine::ui {

struct Sprite {
    std::string name;
    std::string path;                        // asset path of the picture
    Rect rect;                               // pixels inside the texture, y up
    glm::vec4 border{0.f};                   // left, bottom, right, top in pixels (sliced drawing)
    std::shared_ptr<const Texture> texture;  // set by whoever loaded the picture

    float width() const { return rect.width; }
    float height() const { return rect.height; }
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine::ui
