/*
 * Resolves font names to loaded faces and measures text with them. Find looks in a cache first and
 * goes to disk through Load only for a name it has not met; failures are cached too, as null
 * entries. A name that fails falls back to the default font, and Measure to the estimate when that
 * is missing as well.
 */
#include "engine/backends/text/font_library.h"

#include <system_error>

#include "engine/backends/text/font_face.h"
#include "engine/backends/text/text_layout.h"
#include "engine/core/log.h"
#include "engine/io/join_inside.h"
#include "engine/io/paths.h"
#include "engine/ui/text_measure.h"

namespace engine {

FontLibrary::FontLibrary(std::vector<std::filesystem::path> folders)
    : folders_(std::move(folders)) {}

std::vector<std::filesystem::path> FontLibrary::DefaultFolders() {
    return {Paths::AssetRoot() / "fonts", "/usr/share/fonts/truetype/dejavu"};
}

std::shared_ptr<const FontFace> FontLibrary::Load(std::string_view name) {
    const std::string file = std::string(name) + ".ttf";
    // Folder order is priority: a file that fails to load is logged and the next folder is still
    // tried.
    for (const auto& folder : folders_) {
        // Font names come from texts' data, so they may not leave the font folders.
        auto path = JoinInside(folder, file);
        if (!path) return nullptr;
        // With an error code, an unreadable path counts as no file instead of throwing.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(*path, ec)) continue;
        auto face = FontFace::Load(*path);
        if (face) return *face;
        Log::Warning("font {}: {}", name, face.Error().message);
    }
    return nullptr;
}

// Entries are never erased, so a returned pointer lasts as long as the library.
const FontFace* FontLibrary::Find(std::string_view name) {
    const std::string key(name.empty() ? kDefaultFont : name);
    auto it = loaded_.find(key);
    if (it == loaded_.end()) {
        it = loaded_.emplace(key, Load(key)).first;
        if (!it->second && key != kDefaultFont)
            Log::Warning("font '{}' not found; texts in it use {}", key, kDefaultFont);
    }
    if (it->second) return it->second.get();
    // Recurses at most once, because the second call's key is the default font.
    if (key != kDefaultFont) return Find(kDefaultFont);
    if (!reportedNoFont_) {
        reportedNoFont_ = true;
        std::string where;
        for (const auto& f : folders_) where += (where.empty() ? "" : ", ") + f.string();
        Log::Error(
            "no font to draw text with: {}.ttf is in none of {} (Debian package "
            "fonts-dejavu-core has it)",
            kDefaultFont, where);
    }
    return nullptr;
}

glm::vec2 FontLibrary::Measure(std::string_view text, std::string_view font, int fontSize,
                               float lineSpacing) {
    const FontFace* face = Find(font);
    if (!face) return ui::TextMeasure::Estimate(text, fontSize, lineSpacing);
    return MeasureText(*face, text, static_cast<float>(fontSize), lineSpacing);
}

}  // namespace engine
