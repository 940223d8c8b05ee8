/*
 * Looks the exact path up in a process-wide map and loads on a miss; the map's reference keeps
 * each texture alive.
 */
#include "engine/render/texture_cache.h"

#include <unordered_map>

#include "engine/core/log.h"

namespace engine {

std::shared_ptr<Texture> LoadTextureCached(const std::string& path) {
    static std::unordered_map<std::string, std::shared_ptr<Texture>> cache;
    if (path.empty()) return nullptr;
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    auto loaded = Texture::Load(path);
    std::shared_ptr<Texture> texture;
    if (loaded)
        texture = *loaded;
    else
        Log::Error(loaded.Error().message);
    // Failures are stored as null too, so later calls neither retry nor log again.
    cache.emplace(path, texture);
    return texture;
}

}  // namespace engine
