#pragma once
// How a surface is shaded: a shader kind plus named properties. Materials are shared: every
// renderer that points at one sees its changes, and renderers sharing a mesh and a material are
// drawn together in one instanced call. Per-renderer differences go in a MaterialPropertyBlock.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/color.h"
#include "engine/render/property_id.h"
#include "engine/render/property_table.h"

namespace engine {

class Texture;

enum class ShaderKind { Lit, Unlit, UI };
const char* ShaderKindName(ShaderKind kind);

class Material {
public:
    // Starts with "_BaseColor" white and "_BaseMap" empty, whatever the shader kind.
    explicit Material(ShaderKind shader = ShaderKind::Lit, std::string name = "Material");
    // A copy with its own id and revision, to vary without touching the original.
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    static std::shared_ptr<Material> Create(ShaderKind shader = ShaderKind::Lit,
                                            std::string name = "Material");

    // Unique for the life of the process; the backend keys its state on it.
    std::uint32_t id() const { return id_; }
    // Bumped by every change, so the backend knows when to refresh what it uploaded.
    std::uint64_t revision() const { return revision_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    ShaderKind shader() const { return shader_; }

    bool enableInstancing() const { return enableInstancing_; }
    void SetEnableInstancing(bool on);

    void SetColor(std::string_view name, const Color& value);
    void SetColor(PropertyId id, const Color& value);
    void SetFloat(std::string_view name, float value);
    void SetFloat(PropertyId id, float value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    void SetTexture(PropertyId id, std::shared_ptr<Texture> texture);

    // Absent (or of another kind): transparent black, 0, null.
    Color GetColor(std::string_view name) const;
    Color GetColor(PropertyId id) const;
    float GetFloat(std::string_view name) const;
    float GetFloat(PropertyId id) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(PropertyId id) const;

    bool HasProperty(std::string_view name) const;
    bool HasProperty(PropertyId id) const { return properties_.Has(id); }

    // "_BaseColor" and "_BaseMap" without a lookup, for the draw path.
    const Color& baseColor() const { return baseColor_; }
    const std::shared_ptr<Texture>& baseMap() const { return baseMap_; }

    const PropertyTable& properties() const { return properties_; }

private:
    void Changed(PropertyId id);

    std::uint32_t id_;
    std::uint64_t revision_ = 0;
    std::string name_;
    ShaderKind shader_;
    bool enableInstancing_ = false;
    PropertyTable properties_;
    Color baseColor_ = Color::White();
    std::shared_ptr<Texture> baseMap_;
};

}  // namespace engine
