#pragma once
// The fonts texts ask for by name, found as "<name>.ttf" in a list of folders: the game's own
// assets/fonts first, then the system's DejaVu folder (Debian's fonts-dejavu-core). A name that
// is not found draws in the default font, with one warning; no font at all is one error and
// texts are then not drawn (layout falls back to the estimate).
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class FontFace;

class FontLibrary {
public:
    static constexpr std::string_view kDefaultFont = "DejaVuSans";

    explicit FontLibrary(std::vector<std::filesystem::path> folders = DefaultFolders());

    // <asset root>/fonts, then /usr/share/fonts/truetype/dejavu.
    static std::vector<std::filesystem::path> DefaultFolders();

    // The font called `name`, else the default one; null when neither can be loaded.
    const FontFace* Find(std::string_view name);

    // The text's size at `fontSize` in the named font, as the UI lays it out; the estimate when
    // no font can be loaded.
    glm::vec2 Measure(std::string_view text, std::string_view font, int fontSize,
                      float lineSpacing);

private:
    std::shared_ptr<const FontFace> Load(std::string_view name);

    std::vector<std::filesystem::path> folders_;
    std::unordered_map<std::string, std::shared_ptr<const FontFace>> loaded_;  // null: missing
    bool reportedNoFont_ = false;
};

}  // namespace engine
