#pragma once
// Glyph bitmaps packed into one square coverage picture (one byte per pixel), rasterised on first
// use at the exact pixel size they are drawn at, so text is crisp at any window size. Glyphs go
// on shelves; a full picture doubles up to `maxSize` (places stay valid, as positions are in
// pixels and shaders divide by the picture's current size), and past that it is emptied and
// refilled, which bumps `generation()`.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class FontFace;

struct AtlasGlyph {
    int x = 0, y = 0;  // top-left pixel in the atlas (row y counts from the first row)
    int width = 0, height = 0;
    int offsetX = 0, offsetY = 0;  // top-left corner relative to the pen, y down
};

class GlyphAtlas {
public:
    // Pixel sizes are rounded and kept within 1 ... kMaxPixelSize.
    static constexpr int kMaxPixelSize = 256;

    explicit GlyphAtlas(int size = 512, int maxSize = 4096);

    // Where the glyph is, rasterising it now when new. A glyph without pixels (a space) has a
    // zero size.
    const AtlasGlyph& Get(const FontFace& face, int glyph, int pixelSize);

    int size() const { return size_; }
    // size × size bytes, row by row from row 0.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    size_t glyphCount() const { return glyphs_.size(); }

    // Bumped by every change of pixels or size, for the upload.
    std::uint64_t revision() const { return revision_; }
    // Bumped when the atlas was emptied: places handed out before are gone.
    std::uint64_t generation() const { return generation_; }
    // Rows changed since the last MarkUploaded, as [first, end); empty when first >= end.
    int dirtyFirstRow() const { return dirtyFirst_; }
    int dirtyEndRow() const { return dirtyEnd_; }
    // True when the size changed since the last MarkUploaded (the whole picture goes up).
    bool resized() const { return resized_; }
    void MarkUploaded();

    // Empties the atlas when it is more than `share` full at its largest size, so a frame can
    // start with room instead of emptying it half way through.
    void MakeRoom(float share = 0.85f);

private:
    struct Shelf {
        int y, height, used;
    };
    bool Place(int width, int height, int& x, int& y);
    void Grow();
    void Empty();

    int size_;
    int maxSize_;
    std::vector<std::uint8_t> pixels_;
    std::vector<Shelf> shelves_;
    int nextShelfY_ = 0;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    std::uint64_t revision_ = 1;
    std::uint64_t generation_ = 0;
    int dirtyFirst_ = 0;
    int dirtyEnd_ = 0;
    bool resized_ = true;
};

}  // namespace engine
