#pragma once
// A light source. Directional lights shine along their object's forward (+Z) axis; point lights
// shine from its position out to `range`.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/render/color.h"

namespace engine {

class RenderRegistry;

enum class LightType { Directional, Point };

class Light : public Component {
public:
    LightType type() const { return type_; }
    void SetType(LightType type) { type_ = type; }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float intensity() const { return intensity_; }
    // Negative values become 0.
    void SetIntensity(float intensity) { intensity_ = intensity > 0.f ? intensity : 0.f; }
    float range() const { return range_; }
    // Negative values become 0.
    void SetRange(float range) { range_ = range > 0.f ? range : 0.f; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderRegistry;

    LightType type_ = LightType::Directional;
    Color color_ = Color::White();
    float intensity_ = 1.f;
    float range_ = 10.f;
    RenderRegistry* registry_ = nullptr;
    std::int32_t registrySlot_ = -1;
};

}  // namespace engine
