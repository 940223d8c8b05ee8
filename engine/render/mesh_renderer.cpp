/*
 * Keeps one renderer's place in the registry in step with its state. The setters ignore equal
 * values and otherwise end in Refresh, which takes the renderer out of its group and adds it back
 * if it still qualifies. Overrides are copied out of the block when it is set, so instanceColor
 * and baseMap need no table lookup.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/engine.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_registry.h"
#include "engine/render/texture.h"

namespace engine {

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
    if (mesh == mesh_) return;
    mesh_ = std::move(mesh);
    Refresh();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (material == material_) return;
    material_ = std::move(material);
    Refresh();
}

void MeshRenderer::SetOccluded(bool occluded) {
    if (occluded == occluded_) return;
    occluded_ = occluded;
    Refresh();
}

void MeshRenderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    block_ = block;
    const Color* color = block_.properties().FindColor(MaterialProperty::BaseColor);
    hasColorOverride_ = color != nullptr;
    colorOverride_ = color ? *color : Color();
    const std::shared_ptr<Texture>* map =
        block_.properties().FindTexture(MaterialProperty::BaseMap);
    std::shared_ptr<Texture> newOverride = map ? *map : nullptr;
    // Colour is not part of the group key, so a block that changes only the colour stops here and
    // the renderer keeps its group.
    if (newOverride == baseMapOverride_) return;
    baseMapOverride_ = std::move(newOverride);
    Refresh();
}

void MeshRenderer::ClearPropertyBlock() {
    SetPropertyBlock(MaterialPropertyBlock());
}

Color MeshRenderer::instanceColor() const {
    if (hasColorOverride_) return colorOverride_;
    return material_ ? material_->baseColor() : Color::White();
}

const std::shared_ptr<Texture>& MeshRenderer::baseMap() const {
    static const std::shared_ptr<Texture> none;
    if (baseMapOverride_) return baseMapOverride_;
    return material_ ? material_->baseMap() : none;
}

void MeshRenderer::OnEnable() {
    if (!registry_) registry_ = &Engine::Current().Service<RenderRegistry>();
    Refresh();
}

void MeshRenderer::OnDisable() {
    if (registry_) registry_->Remove(*this);
}

void MeshRenderer::Refresh() {
    if (!registry_) return;  // never enabled: OnEnable registers
    // Must come before Add, since Join overwrites the slot and index that Remove needs to find the
    // old entry.
    registry_->Remove(*this);
    if (isActiveAndEnabled() && !occluded_ && mesh_ && material_) registry_->Add(*this);
}

}  // namespace engine
