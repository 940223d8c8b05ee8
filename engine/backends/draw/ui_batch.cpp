/*
 * Walks the collected graphics in their given order and appends six vertices per rectangle to one
 * shared array. AddImage and AddText work out the geometry, then call UseRun before AddQuad,
 * because AddQuad reads the kind of the last run and adds to its count. Runs therefore cover the
 * array back to back, and drawing them in order keeps the stacking. Text also goes through the
 * glyph atlas, whose generation number decides whether the whole build is repeated.
 */
#include "engine/backends/draw/ui_batch.h"

#include <algorithm>
#include <cmath>

#include <glm/mat4x4.hpp>

#include "engine/backends/text/font_face.h"
#include "engine/backends/text/font_library.h"
#include "engine/backends/text/glyph_atlas.h"
#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Where a radial fill starts, as an angle from +x counter-clockwise.
float RadialStart(int origin) {
    switch (origin) {
        case ui::Image::Radial360Right:
            return 0.f;
        case ui::Image::Radial360Top:
            return 0.5f * kPi;
        case ui::Image::Radial360Left:
            return kPi;
        default:
            return -0.5f * kPi;  // bottom
    }
}

glm::vec2 ToScreen(const glm::mat4& m, glm::vec2 p) {
    const glm::vec4 s = m * glm::vec4(p, 0.f, 1.f);
    return {s.x, s.y};
}

bool AxisAligned(const glm::mat4& m) {
    // Columns come first in glm, so m[0][1] is how far the local x axis leans into screen y. Half
    // turns and mirrored axes pass as well as unrotated ones.
    return std::fabs(m[0][1]) < 1e-4f && std::fabs(m[1][0]) < 1e-4f;
}

}  // namespace

void UiBatch::Clear() {
    vertices_.clear();
    runs_.clear();
}

void UiBatch::Build(const std::vector<ui::UiDrawItem>& items, FontLibrary* fonts,
                    GlyphAtlas* atlas) {
    if (atlas) atlas->MakeRoom();
    // Read after MakeRoom, so only a change made while the items below are being added causes the
    // second pass.
    const std::uint64_t generation = atlas ? atlas->generation() : 0;
    // The limit of two passes keeps the loop finite even if the atlas changes generation in both.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Clear();
        for (const ui::UiDrawItem& item : items) {
            // Graphics that are neither Text nor Image match no branch and add nothing.
            if (auto* text = dynamic_cast<ui::Text*>(item.graphic)) {
                if (fonts && atlas) AddText(*text, item.groupAlpha, *fonts, *atlas);
            } else if (auto* image = dynamic_cast<ui::Image*>(item.graphic)) {
                AddImage(*image, item.groupAlpha);
            }
        }
        // An atlas emptied half way leaves earlier glyphs pointing at nothing: once more.
        if (!atlas || atlas->generation() == generation) break;
    }
}

void UiBatch::UseRun(const std::shared_ptr<const Texture>& texture, UiVertexKind kind) {
    if (!runs_.empty() && runs_.back().texture == texture && runs_.back().kind == kind) return;
    // A run can still be empty when the next graphic arrives, for instance after a Filled image
    // with amount 0. It is given the new picture and kind instead of being left behind; its first
    // vertex is still right because nothing was appended.
    if (!runs_.empty() && runs_.back().count == 0) {
        runs_.back().texture = texture;
        runs_.back().kind = kind;
        return;
    }
    runs_.push_back({texture, kind, static_cast<std::uint32_t>(vertices_.size()), 0});
}

void UiBatch::AddQuad(const glm::mat4& toScreen, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin,
                      glm::vec2 uvMax, const glm::vec4& color, const Shape& shape) {
    // The order is bottom-left, top-left, top-right, bottom-right with y up. The uvs below must
    // keep the same order.
    const glm::vec2 corners[4] = {min, {min.x, max.y}, max, {max.x, min.y}};
    const glm::vec2 uvs[4] = {uvMin, {uvMin.x, uvMax.y}, uvMax, {uvMax.x, uvMin.y}};
    UiVertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = ToScreen(toScreen, corners[i]);
        v[i].uv = uvs[i];
        v[i].color = color;
        // Measured from the centre of the whole shape, not of this quad, so the nine parts of a
        // sliced image or a partly filled one share a single rounded outline.
        v[i].local = corners[i] - shape.centre;
        v[i].halfSize = shape.halfSize;
        v[i].shape = {shape.radius, static_cast<float>(runs_.back().kind), shape.fillAmount,
                      shape.fillStart};
        v[i].clockwise = shape.clockwise;
    }
    // There is no index buffer, so the corners on the shared diagonal, 0 and 2, are written twice.
    for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back(v[i]);
    runs_.back().count += 6;
}

void UiBatch::AddImage(ui::Image& image, float alpha) {
    glm::vec4 color = image.drawColor();
    color.a *= alpha;
    // Written as a negated test so that a NaN alpha is dropped too; the size test below does the
    // same.
    if (!(color.a > 0.f)) return;
    const Rect drawing = image.GetDrawingRect();
    if (!(drawing.width > 0.f) || !(drawing.height > 0.f)) return;
    const glm::mat4 toScreen = image.transform().localToWorldMatrix();

    const ui::SpriteRef& sprite = image.sprite();
    std::shared_ptr<const Texture> texture = sprite ? sprite->texture : nullptr;
    // The sprite's part of its texture, as 0…1 coordinates.
    glm::vec2 uvMin{0.f}, uvMax{1.f};
    if (texture && texture->width() > 0 && texture->height() > 0 && sprite->rect.width > 0.f &&
        sprite->rect.height > 0.f) {
        const glm::vec2 size(texture->width(), texture->height());
        // A 32 pixel wide rect at x 64 in a 256 pixel texture gives u from 0.25 to 0.375.
        uvMin = glm::vec2(sprite->rect.x, sprite->rect.y) / size;
        uvMax =
            glm::vec2(sprite->rect.x + sprite->rect.width, sprite->rect.y + sprite->rect.height) /
            size;
    }
    UseRun(texture, UiVertexKind::Picture);

    Shape shape;
    shape.halfSize = {drawing.width * 0.5f, drawing.height * 0.5f};
    shape.centre = {drawing.x + shape.halfSize.x, drawing.y + shape.halfSize.y};
    // A radius above half the shorter side would make the corners overlap; a 100 by 40 panel is
    // limited to 20.
    shape.radius = std::min(image.cornerRadius(), std::min(shape.halfSize.x, shape.halfSize.y));
    const glm::vec2 min{drawing.x, drawing.y};
    const glm::vec2 max{drawing.x + drawing.width, drawing.y + drawing.height};

    if (image.type() == ui::Image::Type::Filled) {
        if (!(image.fillAmount() > 0.f)) return;
        if (image.fillMethod() == ui::Image::FillMethod::Radial360) {
            // A radial fill keeps the full rectangle and passes the cut on in the vertices,
            // whereas the other methods below shrink the rectangle itself.
            shape.fillAmount = image.fillAmount();
            shape.fillStart = RadialStart(image.fillOrigin());
            shape.clockwise = image.fillClockwise() ? 1.f : -1.f;
            AddQuad(toScreen, min, max, uvMin, uvMax, color, shape);
            return;
        }
        // part.uv is a fraction of the sprite, so it is scaled into the sprite's own range of the
        // texture. The shape still describes the uncut rectangle, which keeps the corner rounding
        // in place as the fill grows.
        const ui::Image::FilledPart part = image.GetFilledPart();
        const glm::vec2 span = uvMax - uvMin;
        AddQuad(toScreen, {part.rect.x, part.rect.y},
                {part.rect.x + part.rect.width, part.rect.y + part.rect.height},
                uvMin + span * glm::vec2(part.uv.x, part.uv.y),
                uvMin + span * glm::vec2(part.uv.x + part.uv.width, part.uv.y + part.uv.height),
                color, shape);
        return;
    }

    if (image.type() == ui::Image::Type::Sliced && texture && sprite->border != glm::vec4(0.f)) {
        // Nine parts: the border keeps its size, the middle stretches. Borders wider than the
        // rectangle shrink together so the corners still meet.
        const glm::vec4& b = sprite->border;  // left, bottom, right, top
        // With borders of 30 and 30 in a width of 40 the factor is 2/3: each border becomes 20
        // wide and the middle column vanishes. The tiny lower bound avoids dividing by zero when
        // both borders are 0.
        const float sx = std::min(1.f, drawing.width / std::max(b.x + b.z, 1e-6f));
        const float sy = std::min(1.f, drawing.height / std::max(b.y + b.w, 1e-6f));
        const float xs[4] = {min.x, min.x + b.x * sx, max.x - b.z * sx, max.x};
        const float ys[4] = {min.y, min.y + b.y * sy, max.y - b.w * sy, max.y};
        // Texture coordinates per sprite pixel. The borders use it without sx and sy, so a
        // shrunken corner still shows its whole artwork.
        const glm::vec2 texel =
            (uvMax - uvMin) / glm::vec2(sprite->rect.width, sprite->rect.height);
        const float us[4] = {uvMin.x, uvMin.x + b.x * texel.x, uvMax.x - b.z * texel.x, uvMax.x};
        const float vs[4] = {uvMin.y, uvMin.y + b.y * texel.y, uvMax.y - b.w * texel.y, uvMax.y};
        // Parts without width or height, from a zero border or a squeezed-out middle, are skipped.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                if (xs[col + 1] > xs[col] && ys[row + 1] > ys[row])
                    AddQuad(toScreen, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]},
                            {us[col], vs[row]}, {us[col + 1], vs[row + 1]}, color, shape);
        return;
    }
    AddQuad(toScreen, min, max, uvMin, uvMax, color, shape);
}

void UiBatch::AddText(ui::Text& text, float alpha, FontLibrary& fonts, GlyphAtlas& atlas) {
    if (text.text().empty()) return;
    glm::vec4 color = text.drawColor();
    color.a *= alpha;
    if (!(color.a > 0.f)) return;
    const FontFace* face = fonts.Find(text.font());
    if (!face) return;
    const glm::mat4 toScreen = text.transform().localToWorldMatrix();
    // Only the x axis is measured, so the glyph size follows the horizontal scale.
    const float scale = glm::length(glm::vec3(toScreen[0]));  // screen pixels per local unit
    if (!(scale > 1e-6f)) return;
    // Glyphs are rasterised at their size on screen: a font size of 24 at scale 1.5 asks for 36
    // pixels.
    const int pixels =
        static_cast<int>(std::lround(static_cast<float>(text.DrawnFontSize()) * scale));
    if (pixels < 1) return;

    const Rect rect = text.rectTransform().rect();
    const glm::vec2 align = ui::AlignmentFromTopLeft(text.alignment());
    glyphs_.clear();
    BuildGlyphQuads(*face, atlas, text.text(), std::min(pixels, GlyphAtlas::kMaxPixelSize),
                    text.lineSpacing(), align.x, layout_, glyphs_);
    if (glyphs_.empty()) return;
    // Beyond the atlas's largest size the glyphs are stretched from it.
    const float pixelToLocal = 1.f / scale * static_cast<float>(pixels) /
                               static_cast<float>(std::min(pixels, GlyphAtlas::kMaxPixelSize));
    const glm::vec2 block = layout_.size * pixelToLocal;
    // The block's top-left corner in local units.
    glm::vec2 origin{rect.x + (rect.width - block.x) * align.x,
                     rect.y + rect.height - (rect.height - block.y) * align.y};
    // Rounding pays off only when one atlas texel covers one screen pixel, which rotation or
    // enlarged glyphs rule out.
    const bool snap = AxisAligned(toScreen) && pixels <= GlyphAtlas::kMaxPixelSize;
    glm::mat4 placement = toScreen;
    if (snap) {
        // Put the block's corner on a whole screen pixel; glyph offsets are whole pixels.
        const glm::vec2 screen = ToScreen(toScreen, origin);
        const glm::vec2 rounded{std::round(screen.x), std::round(screen.y)};
        origin += (rounded - screen) / scale;
    }
    // Glyph runs carry no texture, so neighbouring texts merge into one run whatever their fonts.
    UseRun(nullptr, UiVertexKind::Glyph);
    Shape none;
    for (const GlyphQuad& g : glyphs_) {
        // Quad offsets count downwards and local y runs upwards, hence the minus sign.
        const glm::vec2 topLeft = origin + glm::vec2(g.topLeft.x, -g.topLeft.y) * pixelToLocal;
        const glm::vec2 size = g.size * pixelToLocal;
        // The quad's lower edge takes the larger atlas y, because atlas rows run downwards;
        // swapping the two would turn the glyphs upside down.
        AddQuad(placement, {topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y},
                g.atlasMin + glm::vec2(0.f, g.size.y), g.atlasMin + glm::vec2(g.size.x, 0.f), color,
                none);
    }
}

}  // namespace engine
