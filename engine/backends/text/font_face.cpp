#include "engine/backends/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <atomic>
#include <cmath>
#include <cstring>

#include "engine/io/read_file.h"

namespace engine {

struct FontFace::Info {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_F26Dot6 size = -1;  // the em the face is set to, in 1/64 pixels
    ~Info() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

namespace {
// The largest glyph drawn, a side: eight times the largest size texts are drawn at.
constexpr long kMaxGlyphSide = 2048;

std::uint32_t NextFontId() {
    static std::atomic<std::uint32_t> next{0};
    return ++next;
}

std::uint32_t ReadBigEndian(const std::string& b, size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// Every table the directory lists must lie inside the file: a cut-off file is refused whole
// instead of drawing with half its tables.
bool TablesInside(const std::string& b) {
    if (b.size() < 12) return false;
    const std::uint32_t tables = ReadBigEndian(b, 4, 2);
    if (tables == 0 || 12 + tables * 16u > b.size()) return false;
    for (std::uint32_t i = 0; i < tables; ++i) {
        const size_t entry = 12 + i * 16u;
        const std::uint64_t at = ReadBigEndian(b, entry + 8, 4);
        const std::uint64_t length = ReadBigEndian(b, entry + 12, 4);
        if (at + length > b.size()) return false;
    }
    return true;
}

std::string TableBytes(FT_Face face, FT_ULong tag) {
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0) return {};
    std::string out(length, '\0');
    if (FT_Load_Sfnt_Table(face, tag, 0, reinterpret_cast<FT_Byte*>(out.data()), &length) != 0)
        return {};
    return out;
}

// What is wrong with the glyph tables, or "" when they agree: FreeType reads a glyph whose
// place lies past the outlines as an empty one, which would draw a text with holes in it.
std::string GlyphTablesProblem(FT_Face face) {
    FT_ULong glyfLength = 0;
    if (FT_Load_Sfnt_Table(face, TTAG_glyf, 0, nullptr, &glyfLength) != 0)
        return {};  // outlines in another form, which FreeType checks itself
    const auto* head = static_cast<const TT_Header*>(FT_Get_Sfnt_Table(face, FT_SFNT_HEAD));
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    const auto* maxp = static_cast<const TT_MaxProfile*>(FT_Get_Sfnt_Table(face, FT_SFNT_MAXP));
    if (!head || !hhea || !maxp) return "its head, hhea or maxp table is missing";
    const std::string loca = TableBytes(face, TTAG_loca);
    // The count the font states, which FreeType may have cut down to what loca holds.
    const size_t glyphs = maxp->numGlyphs;
    const int entry = head->Index_To_Loc_Format == 0 ? 2 : 4;
    if (loca.size() < (glyphs + 1) * entry)
        return "its loca table holds fewer places than the " + std::to_string(glyphs) +
               " glyphs it counts";
    std::uint64_t previous = 0;
    for (size_t i = 0; i <= glyphs; ++i) {
        std::uint64_t at = ReadBigEndian(loca, i * entry, entry);
        if (entry == 2) at *= 2;
        if (at < previous || at > glyfLength)
            return "its loca table places glyph " + std::to_string(i) + " outside the glyf table";
        previous = at;
    }
    const std::string hmtx = TableBytes(face, TTAG_hmtx);
    const size_t metrics = hhea->number_Of_HMetrics;
    if (metrics == 0 || metrics > glyphs || hmtx.size() < metrics * 4 + (glyphs - metrics) * 2)
        return "its hmtx table does not hold the advances of its " + std::to_string(glyphs) +
               " glyphs";
    return {};
}

// Every outline is read once, so a glyph FreeType cannot make sense of refuses the font at
// start instead of vanishing from a text later.
std::string OutlinesProblem(FT_Face face) {
    for (FT_Long g = 0; g < face->num_glyphs; ++g) {
        if (FT_Load_Glyph(face, static_cast<FT_UInt>(g),
                          FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            return "glyph " + std::to_string(g) + " cannot be read";
    }
    return {};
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
    Info& info = *face->info_;
    const std::string notAFont = face->name_ + ": not a TrueType font";
    if (FT_Init_FreeType(&info.library) != 0) return LoadError(face->name_ + ": no font engine");
    // FreeType reads the bytes in place, so the face is opened on its own copy.
    if (!TablesInside(face->bytes_) ||
        FT_New_Memory_Face(info.library, reinterpret_cast<const FT_Byte*>(face->bytes_.data()),
                           static_cast<FT_Long>(face->bytes_.size()), 0, &info.face) != 0 ||
        !FT_IS_SFNT(info.face) || !FT_IS_SCALABLE(info.face) || info.face->units_per_EM == 0 ||
        info.face->num_glyphs <= 0)
        return LoadError(notAFont);
    std::string problem =
        info.face->charmap ? GlyphTablesProblem(info.face) : "it maps no characters";
    if (problem.empty()) problem = OutlinesProblem(info.face);
    if (!problem.empty()) return LoadError(face->name_ + ": damaged font (" + problem + ")");
    face->hasKerning_ = FT_HAS_KERNING(info.face);
    return std::shared_ptr<const FontFace>(std::move(face));
}

float FontFace::Scale(float emPixels) const {
    return emPixels / static_cast<float>(info_->face->units_per_EM);
}

FontLineMetrics FontFace::LineMetrics(float emPixels) const {
    const auto* hhea =
        static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(info_->face, FT_SFNT_HHEA));
    const float s = Scale(emPixels);
    if (!hhea) return {info_->face->ascender * s, -info_->face->descender * s, 0.f};
    return {hhea->Ascender * s, -hhea->Descender * s, hhea->Line_Gap * s};
}

int FontFace::GlyphIndex(char32_t codePoint) const {
    return static_cast<int>(FT_Get_Char_Index(info_->face, static_cast<FT_ULong>(codePoint)));
}

float FontFace::Advance(int glyph, float emPixels) const {
    FT_Fixed advance = 0;
    if (glyph < 0 ||
        FT_Get_Advance(info_->face, static_cast<FT_UInt>(glyph), FT_LOAD_NO_SCALE, &advance) != 0)
        return 0.f;
    return static_cast<float>(advance) * Scale(emPixels);
}

float FontFace::Kerning(int left, int right, float emPixels) const {
    if (!hasKerning_ || left < 0 || right < 0) return 0.f;
    FT_Vector delta{0, 0};
    if (FT_Get_Kerning(info_->face, static_cast<FT_UInt>(left), static_cast<FT_UInt>(right),
                       FT_KERNING_UNSCALED, &delta) != 0)
        return 0.f;
    return static_cast<float>(delta.x) * Scale(emPixels);
}

GlyphBitmap FontFace::Rasterize(int glyph, float emPixels) const {
    GlyphBitmap out;
    FT_Face face = info_->face;
    const auto size = static_cast<FT_F26Dot6>(std::lround(emPixels * 64.f));
    if (glyph < 0 || size <= 0) return out;
    if (size != info_->size) {
        if (FT_Set_Char_Size(face, 0, size, 72, 72) != 0) return out;
        info_->size = size;
    }
    // Light hinting lines stems and the baseline up with the pixel rows and leaves advances
    // alone, so layout stays as measured.
    if (FT_Load_Glyph(face, static_cast<FT_UInt>(glyph), FT_LOAD_TARGET_LIGHT) != 0) return out;
    // A damaged outline can reach far past its em; its bitmap would take gigabytes and no
    // atlas could hold it, so it is not drawn.
    if (face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_BBox box;
        FT_Outline_Get_CBox(&face->glyph->outline, &box);
        if (box.xMax - box.xMin > kMaxGlyphSide * 64 || box.yMax - box.yMin > kMaxGlyphSide * 64)
            return out;
    }
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) != 0) return out;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return out;  // a space
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.offsetX = face->glyph->bitmap_left;
    out.offsetY = -face->glyph->bitmap_top;
    out.coverage.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    for (int row = 0; row < out.height; ++row) {
        const unsigned char* from = bitmap.pitch >= 0
                                        ? bitmap.buffer + row * bitmap.pitch
                                        : bitmap.buffer + (out.height - 1 - row) * -bitmap.pitch;
        std::memcpy(out.coverage.data() + static_cast<size_t>(row) * out.width, from,
                    static_cast<size_t>(out.width));
    }
    return out;
}

}  // namespace engine
