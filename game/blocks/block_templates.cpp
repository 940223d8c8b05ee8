/*
 * Describes the voxel and the block as templates in the engine's registry, each with a function
 * that fits out a root object. Both use the same layer and the same material, and the block's
 * components are added in an order that lets the cube be handed its mapper. Register has to run
 * before either template can be found in the registry.
 */
#include "game/blocks/block_templates.h"

#include "engine/core/layers.h"
#include "engine/core/object_template.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_primitives.h"
#include "engine/render/mesh_renderer.h"
#include "game/blocks/block_entrance.h"
#include "game/blocks/destructible_cube.h"
#include "game/blocks/pixel_mapper.h"
#include "game/blocks/voxel_component.h"

namespace block_templates {

// Created on the first call and kept until the program ends; later calls return the same one. As
// it is shared, a change made to it shows on all voxels using it.
const std::shared_ptr<engine::Material>& VoxelMaterial() {
    static const std::shared_ptr<engine::Material> material =
        engine::Material::Create(engine::ShaderKind::Lit, "Voxel");
    return material;
}

void Register() {
    engine::Layers::Define(kBlockLayerIndex, kBlockLayer);
    auto& registry = engine::TemplateRegistry::Get();
    registry.Register(engine::ObjectTemplate{
        kVoxel, [](engine::GameObject& root) {
            root.SetLayer(kBlockLayerIndex);
            auto* r = root.AddComponent<engine::MeshRenderer>();
            r->SetMesh(engine::PrimitiveMesh(engine::PrimitiveType::Cube));
            r->SetSharedMaterial(VoxelMaterial());
            root.AddComponent<engine::BoxCollider>(glm::vec3(0.f), glm::vec3(1.f));
            root.AddComponent<VoxelComponent>();
        }});
    registry.Register(engine::ObjectTemplate{
        kBlock, [](engine::GameObject& root) {
            root.SetLayer(kBlockLayerIndex);
            // Built kinematic; dynamic once its voxels stand, with every axis held so hits
            // push nothing out of place.
            root.AddComponentWith<engine::Rigidbody>([](engine::Rigidbody& rb) {
                rb.SetIsKinematic(true);
                rb.SetConstraints(engine::RigidbodyConstraints::FreezeAll);
            });
            // Added ahead of the cube, whose setup below captures this pointer.
            auto* mapper = root.AddComponentWith<PixelMapper>([](PixelMapper& m) {
                m._TargetMaterial = VoxelMaterial();
                m.showDebugInfo = false;
            });
            root.AddComponentWith<DestructibleCube>([mapper](DestructibleCube& c) {
                c.resolution = kBlockResolution;
                c.cubeSize = 1.f;
                c._CanAutoStart = true;
                c.PixelMapper = mapper;
                c.voxelMaterial = VoxelMaterial();
            });
            // Looks up the cube on this object and holds the rise back until that is built.
            root.AddComponent<BlockEntrance>();
        }});
}

}  // namespace block_templates
