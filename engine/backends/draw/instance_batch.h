#pragma once
// One instanced draw's worth of data for a renderer group: a model matrix and a colour per
// renderer the camera's culling mask lets through. Occluded renderers are not in the group at
// all (MeshRenderer::SetOccluded), so they cost nothing here.
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/core/layers.h"

namespace engine {

struct RenderGroup;

struct InstanceData {
    glm::mat4 model{1.f};
    glm::vec4 color{1.f};
};
static_assert(sizeof(InstanceData) == 80, "uploaded as it is");

// Clears `out` and fills it; returns the number of instances.
size_t GatherInstances(const RenderGroup& group, LayerMask cullingMask,
                       std::vector<InstanceData>& out);

}  // namespace engine
