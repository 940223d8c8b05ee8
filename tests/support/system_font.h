#pragma once
// The DejaVu font Debian installs with fonts-dejavu-core, for tests that need real glyphs.
#include <filesystem>
#include <memory>

#include "engine/backends/text/font_face.h"

namespace engine::testing {

inline const std::filesystem::path kSystemFontFolder = "/usr/share/fonts/truetype/dejavu";
inline const std::filesystem::path kSystemFont = kSystemFontFolder / "DejaVuSans.ttf";

// Null when the font is not installed; callers skip with a reason.
inline std::shared_ptr<const FontFace> LoadSystemFont() {
    auto face = FontFace::Load(kSystemFont);
    return face ? *face : nullptr;
}

}  // namespace engine::testing

#define CLEAVE_REQUIRE_SYSTEM_FONT(face)                                                \
    auto face = ::engine::testing::LoadSystemFont();                                    \
    if (!face)                                                                          \
    GTEST_SKIP() << ::engine::testing::kSystemFont.string()                             \
                 << " is missing (Debian package fonts-dejavu-core); glyphs cannot be " \
                    "checked"
