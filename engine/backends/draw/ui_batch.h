#pragma once
// The UI pass as vertex data: every graphic the canvases collect, bottom first, turned into
// triangles in screen pixels (y up) and split into runs that share a picture. One shader draws
// all of it: pictures and plain panels with rounded corners and radial fills, and glyphs from
// the atlas.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/backends/draw/text_quads.h"
#include "engine/ui/canvas_system.h"

namespace engine {

class FontLibrary;
class GlyphAtlas;
class Texture;

namespace ui {
class Image;
class Text;
}  // namespace ui

enum class UiVertexKind { Picture = 0, Glyph = 1 };

struct UiVertex {
    glm::vec2 position{0.f};  // screen pixels, y up
    glm::vec2 uv{0.f};        // 0…1 of the picture; atlas pixels for glyphs
    glm::vec4 color{1.f};
    glm::vec2 local{0.f};     // place in the shape, from its centre, in the shape's units
    glm::vec2 halfSize{0.f};  // half the shape's size; the corner radius is measured in it
    // x corner radius, y kind, z radial fill amount (>= 1: no cut), w radial start angle
    glm::vec4 shape{0.f};
    float clockwise = 1.f;  // +1 the radial fill runs clockwise, -1 counter-clockwise
};

struct UiDrawRun {
    std::shared_ptr<const Texture> texture;  // null: plain white, or the atlas for glyphs
    UiVertexKind kind = UiVertexKind::Picture;
    std::uint32_t first = 0;  // first vertex
    std::uint32_t count = 0;  // vertices (triangles × 3)
};

class UiBatch {
public:
    void Clear();
    // Builds the whole pass. Fonts and atlas may be null (texts are then skipped).
    void Build(const std::vector<ui::UiDrawItem>& items, FontLibrary* fonts, GlyphAtlas* atlas);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<UiDrawRun>& runs() const { return runs_; }

private:
    struct Shape {
        glm::vec2 centre{0.f};
        glm::vec2 halfSize{0.f};
        float radius = 0;
        float fillAmount = 2;
        float fillStart = 0;
        float clockwise = 1;
    };
    void AddImage(ui::Image& image, float alpha);
    void AddText(ui::Text& text, float alpha, FontLibrary& fonts, GlyphAtlas& atlas);
    // A rectangle in the graphic's local space with its picture coordinates.
    void AddQuad(const glm::mat4& toScreen, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin,
                 glm::vec2 uvMax, const glm::vec4& color, const Shape& shape);
    void UseRun(const std::shared_ptr<const Texture>& texture, UiVertexKind kind);

    std::vector<UiVertex> vertices_;
    std::vector<UiDrawRun> runs_;
    std::vector<GlyphQuad> glyphs_;
    TextLayout layout_;
};

}  // namespace engine
