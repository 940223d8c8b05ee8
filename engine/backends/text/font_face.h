#pragma once
// One TrueType font, read with FreeType: metrics, advances and kerning for layout, and glyph
// bitmaps for the atlas. A font is checked whole when it loads (table directory, glyph places,
// advances, every outline), so a damaged file is refused at once and never read past its end.
// Sizes are the em size in pixels (a UI font size of 14 is a 14-pixel em).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/result.h"

namespace engine {

struct FontLineMetrics {
    float ascent = 0;   // above the baseline, positive
    float descent = 0;  // below the baseline, positive
    float lineGap = 0;
    float lineHeight() const { return ascent + descent + lineGap; }
};

// A glyph's coverage, one byte per pixel, top row first; `offsetX/Y` place its top-left corner
// relative to the pen on the baseline, y growing downwards.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int offsetY = 0;
    std::vector<std::uint8_t> coverage;
};

class FontFace {
public:
    // Errors name the file: "<file>: not found", "<file>: not a TrueType font",
    // "<file>: damaged font (<what>)".
    static Result<std::shared_ptr<const FontFace>, LoadError> Load(
        const std::filesystem::path& file);
    static Result<std::shared_ptr<const FontFace>, LoadError> FromBytes(std::string name,
                                                                        std::string bytes);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& name() const { return name_; }
    std::uint32_t id() const { return id_; }

    FontLineMetrics LineMetrics(float emPixels) const;
    // 0 when the font has no glyph for the code point (it then draws the font's "missing" box).
    int GlyphIndex(char32_t codePoint) const;
    float Advance(int glyph, float emPixels) const;
    float Kerning(int left, int right, float emPixels) const;
    GlyphBitmap Rasterize(int glyph, float emPixels) const;

private:
    struct Info;
    FontFace(std::string name, std::string bytes, std::unique_ptr<Info> info);
    float Scale(float emPixels) const;

    std::string name_;
    std::string bytes_;  // FreeType reads the font in place
    std::unique_ptr<Info> info_;
    std::uint32_t id_;
    bool hasKerning_ = false;
};

}  // namespace engine
