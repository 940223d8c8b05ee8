#pragma once
// A line of text placed in the 3D world (damage numbers), centred on its object and, unless
// told otherwise, turned to face the camera. The backend lays out and draws the glyphs.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/render/color.h"

namespace engine {

class RenderRegistry;

class WorldText : public Component {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    // Opacity alone, for fades.
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    // Height of a line in world units, before the object's scale.
    float size() const { return size_; }
    void SetSize(float size) { size_ = size > 0.f ? size : 0.f; }
    bool faceCamera() const { return faceCamera_; }
    void SetFaceCamera(bool face) { faceCamera_ = face; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderRegistry;

    std::string text_;
    Color color_ = Color::White();
    float size_ = 0.25f;
    bool faceCamera_ = true;
    RenderRegistry* registry_ = nullptr;
    std::int32_t registrySlot_ = -1;
};

}  // namespace engine
