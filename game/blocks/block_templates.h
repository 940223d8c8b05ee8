#pragma once
// The authored objects of the block subsystem: the pooled voxel and the block.
#include <memory>

#include "engine/render/material.h"

namespace block_templates {

inline constexpr const char* kVoxel = "Voxel";
inline constexpr const char* kBlock = "_VoxlandBlock";
inline constexpr const char* kBlockLayer = "Block";
inline constexpr int kBlockLayerIndex = 8;
// One voxel of the picture per pixel of the 16 x 16 block pictures.
inline constexpr int kBlockResolution = 16;

// The one material every voxel shares; colours come per renderer.
const std::shared_ptr<engine::Material>& VoxelMaterial();

// Registers the voxel and block templates with the current engine.
void Register();

}  // namespace block_templates
