/*
 * Packs glyph bitmaps into a square picture and remembers where each one went. Get answers from
 * the map or rasterises, finds a spot through Place, copies the rows in and widens the dirty
 * range. Place grows the picture when no shelf fits; once it is at its largest, Get empties it and
 * tries again. The uploader reads the dirty rows and the resized flag, then calls MarkUploaded to
 * reset both.
 */
#include "engine/backends/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/backends/text/font_face.h"

namespace engine {
namespace {
constexpr int kPadding = 1;  // keeps neighbours out of filtered samples

// Face id in the top 16 bits, pixel size in the next 16, glyph in the low 32: face 1, size 14,
// glyph 36 gives 0x0001000E00000024.
std::uint64_t Key(const FontFace& face, int glyph, int pixelSize) {
    return (static_cast<std::uint64_t>(face.id() & 0xFFFFu) << 48) |
           (static_cast<std::uint64_t>(pixelSize & 0xFFFF) << 32) |
           static_cast<std::uint32_t>(glyph);
}
}  // namespace

GlyphAtlas::GlyphAtlas(int size, int maxSize)
    : size_(std::max(size, 16)), maxSize_(std::max(maxSize, size_)) {
    pixels_.assign(static_cast<size_t>(size_) * static_cast<size_t>(size_), 0);
}

// The returned reference points into the map and dies when a later call empties the atlas; compare
// generation() before reusing a place.
const AtlasGlyph& GlyphAtlas::Get(const FontFace& face, int glyph, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const std::uint64_t key = Key(face, glyph, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    const GlyphBitmap bitmap = face.Rasterize(glyph, static_cast<float>(pixelSize));
    AtlasGlyph placed;
    placed.width = bitmap.width;
    placed.height = bitmap.height;
    placed.offsetX = bitmap.offsetX;
    placed.offsetY = bitmap.offsetY;
    if (bitmap.width > 0 && bitmap.height > 0) {
        if (!Place(bitmap.width, bitmap.height, placed.x, placed.y)) {
            Empty();
            if (!Place(bitmap.width, bitmap.height, placed.x, placed.y)) {
                placed.width = placed.height = 0;  // larger than the whole atlas: not drawn
                return glyphs_[key] = placed;
            }
        }
        for (int row = 0; row < bitmap.height; ++row) {
            std::copy_n(
                bitmap.coverage.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.width,
                bitmap.width,
                pixels_.begin() + static_cast<std::ptrdiff_t>(placed.y + row) * size_ + placed.x);
        }
        // An empty range is replaced, not merged: after MarkUploaded both ends are 0, and a
        // minimum with 0 would stretch the range up to row 0.
        if (dirtyFirst_ >= dirtyEnd_) {
            dirtyFirst_ = placed.y;
            dirtyEnd_ = placed.y + bitmap.height;
        } else {
            dirtyFirst_ = std::min(dirtyFirst_, placed.y);
            dirtyEnd_ = std::max(dirtyEnd_, placed.y + bitmap.height);
        }
        ++revision_;
    }
    return glyphs_[key] = placed;
}

bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
    const int w = width + kPadding, h = height + kPadding;
    for (;;) {
        // The lowest shelf that takes the glyph without wasting much of its height.
        for (Shelf& s : shelves_) {
            // A glyph must fill at least three quarters of the shelf: with h = 21, a 28-pixel
            // shelf is accepted (84 >= 84) and a 29-pixel one is not (84 < 87).
            if (h <= s.height && h * 4 >= s.height * 3 && s.used + w <= size_) {
                x = s.used;
                y = s.y;
                s.used += w;
                return true;
            }
        }
        if (nextShelfY_ + h <= size_ && w <= size_) {
            shelves_.push_back({nextShelfY_, h, w});
            x = 0;
            y = nextShelfY_;
            nextShelfY_ += h;
            return true;
        }
        if (size_ >= maxSize_) return false;
        Grow();
    }
}

// Rows are copied to the same x and y, so shelves and stored places stay valid and each shelf
// gains free width on its right.
void GlyphAtlas::Grow() {
    const int grown = std::min(size_ * 2, maxSize_);
    std::vector<std::uint8_t> bigger(static_cast<size_t>(grown) * static_cast<size_t>(grown), 0);
    for (int row = 0; row < size_; ++row)
        std::copy_n(pixels_.begin() + static_cast<std::ptrdiff_t>(row) * size_, size_,
                    bigger.begin() + static_cast<std::ptrdiff_t>(row) * grown);
    pixels_ = std::move(bigger);
    size_ = grown;
    resized_ = true;
    ++revision_;
}

void GlyphAtlas::Empty() {
    std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
    shelves_.clear();
    glyphs_.clear();
    nextShelfY_ = 0;
    resized_ = true;  // everything goes up again
    ++revision_;
    ++generation_;
}

void GlyphAtlas::MarkUploaded() {
    dirtyFirst_ = dirtyEnd_ = 0;
    resized_ = false;
}

// Below the largest size there is nothing to do, as Place can still grow. At 4096 with a share of
// 0.85, shelves reaching past row 3481 trigger the emptying.
void GlyphAtlas::MakeRoom(float share) {
    if (size_ < maxSize_) return;
    if (static_cast<float>(nextShelfY_) > share * static_cast<float>(size_)) Empty();
}

}  // namespace engine
