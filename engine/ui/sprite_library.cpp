/*
 * Turns a picture path into a shared sprite covering its whole texture, keeping each result in a
 * map for the life of the process.
 */
#include "engine/ui/sprite_library.h"

#include <unordered_map>

#include "engine/render/texture_cache.h"

namespace engine::ui {

SpriteRef LoadSprite(const std::string& path) {
    static std::unordered_map<std::string, SpriteRef> cache;
    if (path.empty()) return nullptr;
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    SpriteRef sprite;
    if (auto texture = LoadTextureCached(path)) {
        auto s = std::make_shared<Sprite>();
        s->name = texture->name();
        s->path = path;
        s->rect = Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
        s->texture = texture;
        sprite = s;
    }
    // A failed load is stored as null too, so the same path is not tried again.
    cache.emplace(path, sprite);
    return sprite;
}

}  // namespace engine::ui
