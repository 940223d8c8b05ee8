#pragma once
// Per-renderer overrides of material properties, by name. A renderer copies the block it is
// given, so one block can be filled and handed to many renderers in turn.
#include <memory>
#include <string_view>

#include "engine/render/color.h"
#include "engine/render/property_id.h"
#include "engine/render/property_table.h"

namespace engine {

class Texture;

class MaterialPropertyBlock {
public:
    void SetColor(std::string_view name, const Color& value);
    void SetColor(PropertyId id, const Color& value) { table_.SetColor(id, value); }
    void SetFloat(std::string_view name, float value);
    void SetFloat(PropertyId id, float value) { table_.SetFloat(id, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    void SetTexture(PropertyId id, std::shared_ptr<Texture> texture) {
        table_.SetTexture(id, std::move(texture));
    }

    // Absent (or of another kind): transparent black, 0, null.
    Color GetColor(std::string_view name) const;
    Color GetColor(PropertyId id) const;
    float GetFloat(std::string_view name) const;
    float GetFloat(PropertyId id) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(PropertyId id) const;

    bool HasProperty(std::string_view name) const;
    bool HasProperty(PropertyId id) const { return table_.Has(id); }

    bool isEmpty() const { return table_.empty(); }
    void Clear() { table_.Clear(); }

    const PropertyTable& properties() const { return table_; }

private:
    PropertyTable table_;
};

}  // namespace engine
