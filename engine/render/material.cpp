/*
 * Holds a material's named properties in one table, with copies of the base colour and base map
 * beside it for the draw path. The overloads taking a name resolve it to an id and forward. Each
 * id setter writes the table first and then calls Changed, which bumps the revision and refreshes
 * the copies from the table; in the other order the copies would keep the old value.
 */
#include "engine/render/material.h"

#include "engine/render/render_id.h"
#include "engine/render/texture.h"

namespace engine {

const char* ShaderKindName(ShaderKind kind) {
    switch (kind) {
        case ShaderKind::Lit:
            return "Lit";
        case ShaderKind::Unlit:
            return "Unlit";
        case ShaderKind::UI:
            return "UI";
    }
    return "?";
}

Material::Material(ShaderKind shader, std::string name)
    : id_(NextRenderResourceId()), name_(std::move(name)), shader_(shader) {
    // Written straight to the table, so the revision stays 0. The cached members already start as
    // white and null; a different default here must be given to them too.
    properties_.SetColor(MaterialProperty::BaseColor, Color::White());
    properties_.SetTexture(MaterialProperty::BaseMap, nullptr);
}

// The revision is left out on purpose of the list and restarts at 0 under the new id. A field
// added to the class must be added here as well, or copies get its default.
Material::Material(const Material& other)
    : id_(NextRenderResourceId()),
      name_(other.name_),
      shader_(other.shader_),
      enableInstancing_(other.enableInstancing_),
      properties_(other.properties_),
      baseColor_(other.baseColor_),
      baseMap_(other.baseMap_) {}

std::shared_ptr<Material> Material::Create(ShaderKind shader, std::string name) {
    return std::make_shared<Material>(shader, std::move(name));
}

void Material::SetEnableInstancing(bool on) {
    enableInstancing_ = on;
    ++revision_;
}

void Material::SetColor(std::string_view name, const Color& value) {
    SetColor(MaterialProperty::ToId(name), value);
}
void Material::SetColor(PropertyId id, const Color& value) {
    properties_.SetColor(id, value);
    Changed(id);
}
void Material::SetFloat(std::string_view name, float value) {
    SetFloat(MaterialProperty::ToId(name), value);
}
void Material::SetFloat(PropertyId id, float value) {
    properties_.SetFloat(id, value);
    Changed(id);
}
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    SetTexture(MaterialProperty::ToId(name), std::move(texture));
}
void Material::SetTexture(PropertyId id, std::shared_ptr<Texture> texture) {
    // The argument is moved from here, so Changed reads the texture back from the table.
    properties_.SetTexture(id, std::move(texture));
    Changed(id);
}

Color Material::GetColor(std::string_view name) const {
    return GetColor(MaterialProperty::Find(name));
}
Color Material::GetColor(PropertyId id) const {
    const Color* c = properties_.FindColor(id);
    return c ? *c : Color::Clear();
}
float Material::GetFloat(std::string_view name) const {
    return GetFloat(MaterialProperty::Find(name));
}
float Material::GetFloat(PropertyId id) const {
    const float* f = properties_.FindFloat(id);
    return f ? *f : 0.f;
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    return GetTexture(MaterialProperty::Find(name));
}
std::shared_ptr<Texture> Material::GetTexture(PropertyId id) const {
    const std::shared_ptr<Texture>* t = properties_.FindTexture(id);
    return t ? *t : nullptr;
}

bool Material::HasProperty(std::string_view name) const {
    return HasProperty(MaterialProperty::Find(name));
}

void Material::Changed(PropertyId id) {
    ++revision_;
    if (id == MaterialProperty::BaseColor) {
        const Color* c = properties_.FindColor(id);
        // When the table yields no colour for this id, drawing falls back to white, whereas
        // GetColor reports transparent black.
        baseColor_ = c ? *c : Color::White();
    } else if (id == MaterialProperty::BaseMap) {
        const std::shared_ptr<Texture>* t = properties_.FindTexture(id);
        baseMap_ = t ? *t : nullptr;
    }
}

}  // namespace engine
