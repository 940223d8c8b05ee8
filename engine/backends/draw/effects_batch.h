#pragma once
// The world-space effects as vertex data for one camera: particles as instanced camera-facing
// squares, trails as ribbons that turn their face to the camera, and world texts as glyph
// quads (turned to the camera unless told otherwise). Everything here is rebuilt each frame
// into vectors that keep their capacity.
#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/backends/draw/text_quads.h"
#include "engine/core/layers.h"

namespace engine {

class FontLibrary;
class GlyphAtlas;
class ParticleBurst;
class TrailRenderer;
class WorldText;

struct ParticleInstance {
    glm::vec4 positionSize{0.f};  // xyz centre, w edge length
    glm::vec4 color{1.f};
};

struct WorldVertex {
    glm::vec3 position{0.f};
    glm::vec2 uv{0.f};  // atlas pixels for glyphs
    glm::vec4 color{1.f};
};

// The camera as the effects need it.
struct ViewBasis {
    glm::vec3 position{0.f};
    glm::vec3 right{1.f, 0.f, 0.f};
    glm::vec3 up{0.f, 1.f, 0.f};
    glm::vec3 forward{0.f, 0.f, 1.f};
    LayerMask cullingMask = LayerMask::All();
};

class EffectsBatch {
public:
    // World texts are rasterised at this em, then scaled to their world size.
    static constexpr int kWorldTextPixels = 64;

    void Build(const ViewBasis& view, std::span<ParticleBurst* const> bursts,
               std::span<TrailRenderer* const> trails, std::span<WorldText* const> texts,
               FontLibrary* fonts, GlyphAtlas* atlas);

    const std::vector<ParticleInstance>& particles() const { return particles_; }
    // Triangles, three vertices each.
    const std::vector<WorldVertex>& trailVertices() const { return trails_; }
    const std::vector<WorldVertex>& textVertices() const { return texts_; }

private:
    void AddTrail(const ViewBasis& view, const TrailRenderer& trail);
    void AddText(const ViewBasis& view, WorldText& text, FontLibrary& fonts, GlyphAtlas& atlas);

    std::vector<ParticleInstance> particles_;
    std::vector<WorldVertex> trails_;
    std::vector<WorldVertex> texts_;
    std::vector<GlyphQuad> glyphs_;
    TextLayout layout_;
};

}  // namespace engine
