/*
 * Flattens one render group into a contiguous array, in the order of the group's renderers,
 * dropping those on layers outside the mask.
 */
#include "engine/backends/draw/instance_batch.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_registry.h"

namespace engine {

size_t GatherInstances(const RenderGroup& group, LayerMask cullingMask,
                       std::vector<InstanceData>& out) {
    out.clear();
    // With a full mask the layer lookup is skipped for each renderer.
    const bool everyLayer = cullingMask == LayerMask::All();
    for (const MeshRenderer* r : group.renderers) {
        if (!everyLayer && !cullingMask.Contains(r->gameObject().layer())) continue;
        out.push_back({r->transform().localToWorldMatrix(), r->instanceColor().ToVec4()});
    }
    return out.size();
}

}  // namespace engine
