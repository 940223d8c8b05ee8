/*
 * Resolves property names to ids and forwards to the id overloads, which read and write a single
 * PropertyTable. Setters look names up with ToId and getters with Find.
 */
#include "engine/render/material_property_block.h"

#include "engine/render/texture.h"

namespace engine {

void MaterialPropertyBlock::SetColor(std::string_view name, const Color& value) {
    SetColor(MaterialProperty::ToId(name), value);
}
void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    SetFloat(MaterialProperty::ToId(name), value);
}
void MaterialPropertyBlock::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    SetTexture(MaterialProperty::ToId(name), std::move(texture));
}

Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    return GetColor(MaterialProperty::Find(name));
}
Color MaterialPropertyBlock::GetColor(PropertyId id) const {
    const Color* c = table_.FindColor(id);
    // Transparent black can also be a stored value, so only HasProperty tells an override from its
    // absence.
    return c ? *c : Color::Clear();
}
float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    return GetFloat(MaterialProperty::Find(name));
}
float MaterialPropertyBlock::GetFloat(PropertyId id) const {
    const float* f = table_.FindFloat(id);
    // A stored 0 looks the same as no override here too.
    return f ? *f : 0.f;
}
std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(std::string_view name) const {
    return GetTexture(MaterialProperty::Find(name));
}
std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(PropertyId id) const {
    const std::shared_ptr<Texture>* t = table_.FindTexture(id);
    // The caller gets its own reference, so the texture outlives a later Clear of the block.
    return t ? *t : nullptr;
}

bool MaterialPropertyBlock::HasProperty(std::string_view name) const {
    return HasProperty(MaterialProperty::Find(name));
}

}  // namespace engine
