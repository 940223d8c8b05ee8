/*
 * Validates geometry before a Mesh is made from it, then works out the bounding box once. The
 * constructor checks nothing itself and relies on Create having done so.
 */
#include "engine/render/mesh.h"

#include <fmt/format.h>

#include <glm/common.hpp>

#include "engine/render/render_id.h"

namespace engine {

Result<std::shared_ptr<const Mesh>, std::string> Mesh::Create(std::string name, MeshData data) {
    const size_t n = data.positions.size();
    if (data.normals.size() != n)
        return fmt::format("mesh {}: {} normals for {} positions", name, data.normals.size(), n);
    if (data.uvs.size() != n)
        return fmt::format("mesh {}: {} uvs for {} positions", name, data.uvs.size(), n);
    if (data.indices.size() % 3 != 0)
        return fmt::format("mesh {}: {} indices do not make whole triangles", name,
                           data.indices.size());
    // With 4 positions the indices may run from 0 to 3. With none, any index fails, so an empty
    // mesh must have no indices either.
    for (size_t i = 0; i < data.indices.size(); ++i) {
        if (data.indices[i] >= n)
            return fmt::format("mesh {}: index {} is {}, past the last of {} positions", name, i,
                               data.indices[i], n);
    }
    return std::make_shared<const Mesh>(Token{}, std::move(name), std::move(data));
}

Mesh::Mesh(Token, std::string name, MeshData data)
    : id_(NextRenderResourceId()), name_(std::move(name)), data_(std::move(data)) {
    if (data_.positions.empty()) return;
    // Starting from the first position instead of zero keeps the origin out of the box: x values
    // from 2 to 5 give a minimum of 2, not 0.
    boundsMin_ = boundsMax_ = data_.positions.front();
    for (const glm::vec3& p : data_.positions) {
        boundsMin_ = glm::min(boundsMin_, p);
        boundsMax_ = glm::max(boundsMax_, p);
    }
}

}  // namespace engine
