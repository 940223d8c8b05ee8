#pragma once
// Ids for meshes, materials and textures: unique per process, never 0, so the backend can key
// its GPU objects on them.
#include <cstdint>

namespace engine {

std::uint32_t NextRenderResourceId();

}  // namespace engine
