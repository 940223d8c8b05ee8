#pragma once
// Draws a mesh with a shared material at its object's placement. While it is active, enabled
// and has both a mesh and a material it sits in the engine's RenderRegistry, grouped with every
// renderer of the same mesh, material and base-map override.
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/render/color.h"
#include "engine/render/material_property_block.h"

namespace engine {

class Material;
class Mesh;
class RenderRegistry;
class Texture;

class MeshRenderer : public Component {
public:
    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const Mesh> mesh);
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // Copies the block: later changes to `block` do not reach this renderer.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    void ClearPropertyBlock();
    // Copies this renderer's overrides into `out` (empty when there are none).
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }

    // "_BaseColor" as drawn: the block's override, else the material's, else white.
    Color instanceColor() const;
    // "_BaseMap" as drawn: the block's override, else the material's (may be null).
    const std::shared_ptr<Texture>& baseMap() const;
    // The block's "_BaseMap" override alone; it is part of the group key.
    const std::shared_ptr<Texture>& baseMapOverride() const { return baseMapOverride_; }

    // A renderer that cannot be seen (a voxel with all six neighbours present) is marked
    // occluded by its owner; it leaves its group until cleared, so frames never look at it.
    bool occluded() const { return occluded_; }
    void SetOccluded(bool occluded);

    // In the registry now (active, enabled, not occluded, mesh and material set).
    bool isRegistered() const { return groupSlot_ >= 0; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderRegistry;
    void Refresh();  // joins, leaves or changes group after a change of state

    std::shared_ptr<const Mesh> mesh_;
    std::shared_ptr<Material> material_;
    MaterialPropertyBlock block_;
    std::shared_ptr<Texture> baseMapOverride_;
    Color colorOverride_;
    bool hasColorOverride_ = false;
    bool occluded_ = false;

    RenderRegistry* registry_ = nullptr;
    std::int32_t groupSlot_ = -1;      // slot of its group in the registry
    std::int32_t groupIndex_ = -1;     // its place in that group's list
    std::int32_t lastGroupSlot_ = -1;  // the group it last joined, tried first when it rejoins
};

}  // namespace engine
