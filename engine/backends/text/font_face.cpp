#include "engine/backends/text/font_face.h"

#include <stb_truetype.h>

#include <atomic>

#include "engine/io/read_file.h"

namespace engine {

struct FontFace::Info {
    stbtt_fontinfo font;
};

namespace {
std::uint32_t NextFontId() {
    static std::atomic<std::uint32_t> next{0};
    return ++next;
}

std::uint32_t ReadBigEndian(const std::string& b, size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// stb_truetype trusts the table directory; a cut-off or damaged file must not send it reading
// past the end, so every table is checked to lie inside the bytes first.
bool TablesInside(const std::string& b, int offset) {
    const size_t start = static_cast<size_t>(offset);
    if (start + 12 > b.size()) return false;
    const std::uint32_t tables = ReadBigEndian(b, start + 4, 2);
    if (tables == 0 || start + 12 + tables * 16u > b.size()) return false;
    for (std::uint32_t i = 0; i < tables; ++i) {
        const size_t entry = start + 12 + i * 16u;
        const std::uint64_t at = ReadBigEndian(b, entry + 8, 4);
        const std::uint64_t length = ReadBigEndian(b, entry + 12, 4);
        if (at + length > b.size()) return false;
    }
    return true;
}
}  // namespace

FontFace::FontFace(std::string name, std::string bytes, std::unique_ptr<Info> info)
    : name_(std::move(name)), bytes_(std::move(bytes)), info_(std::move(info)), id_(NextFontId()) {}

FontFace::~FontFace() = default;

Result<std::shared_ptr<const FontFace>, LoadError> FontFace::Load(
    const std::filesystem::path& file) {
    auto bytes = ReadWholeFile(file);
    if (!bytes) return bytes.Error();
    return FromBytes(file.string(), std::move(bytes.Value()));
}

Result<std::shared_ptr<const FontFace>, LoadError> FontFace::FromBytes(std::string name,
                                                                       std::string bytes) {
    std::shared_ptr<FontFace> face(
        new FontFace(std::move(name), std::move(bytes), std::make_unique<Info>()));
    // The font info reads the bytes in place, so it is set up on the face's own copy.
    const auto* data = reinterpret_cast<const unsigned char*>(face->bytes_.data());
    const int offset = face->bytes_.size() >= 12 ? stbtt_GetFontOffsetForIndex(data, 0) : -1;
    if (offset < 0 || !TablesInside(face->bytes_, offset) ||
        !stbtt_InitFont(&face->info_->font, data, offset))
        return LoadError(face->name_ + ": not a TrueType font");
    face->hasKerning_ =
        stbtt_GetKerningTableLength(&face->info_->font) > 0 || face->info_->font.gpos != 0;
    return std::shared_ptr<const FontFace>(std::move(face));
}

float FontFace::Scale(float emPixels) const {
    return stbtt_ScaleForMappingEmToPixels(&info_->font, emPixels);
}

FontLineMetrics FontFace::LineMetrics(float emPixels) const {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info_->font, &ascent, &descent, &gap);
    const float s = Scale(emPixels);
    return {ascent * s, -descent * s, gap * s};
}

int FontFace::GlyphIndex(char32_t codePoint) const {
    return stbtt_FindGlyphIndex(&info_->font, static_cast<int>(codePoint));
}

float FontFace::Advance(int glyph, float emPixels) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info_->font, glyph, &advance, &bearing);
    return advance * Scale(emPixels);
}

float FontFace::Kerning(int left, int right, float emPixels) const {
    if (!hasKerning_) return 0.f;
    return stbtt_GetGlyphKernAdvance(&info_->font, left, right) * Scale(emPixels);
}

GlyphBitmap FontFace::Rasterize(int glyph, float emPixels) const {
    GlyphBitmap out;
    const float s = Scale(emPixels);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info_->font, glyph, s, s, &x0, &y0, &x1, &y1);
    if (x1 <= x0 || y1 <= y0) return out;  // a space
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.offsetX = x0;
    out.offsetY = y0;
    out.coverage.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    stbtt_MakeGlyphBitmap(&info_->font, out.coverage.data(), out.width, out.height, out.width, s, s,
                          glyph);
    return out;
}

}  // namespace engine
