// In fuzzing builds stb_image is compiled here, from the same header Debian's library is built
// from, so that the fuzzer sees inside the decoder and the sanitizers check it; elsewhere the
// library is used as the game uses it.
#ifdef CLEAVE_FUZZING
#define STB_IMAGE_IMPLEMENTATION
#endif
#include <stb_image.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/io/image.h"
#include "tests/fuzz/fuzz_entries.h"
#include "tests/fuzz/refusal.h"

namespace fuzz {

std::string PngImage(const std::uint8_t* data, std::size_t size) {
    const std::string name = "fuzz.png";
    auto image = engine::Image::Decode(std::span(data, size), name);
    if (!image) return RefusalProblem(image.Error().message, name + ": not an image (");
    const int w = image->Width(), h = image->Height();
    if (w <= 0 || h <= 0 || w > engine::Image::kMaxSide || h > engine::Image::kMaxSide)
        return "a picture of " + std::to_string(w) + "x" + std::to_string(h) + " was taken";
    if (image->Pixels().size() != static_cast<size_t>(w) * static_cast<size_t>(h))
        return "the pixels do not fill the picture";
    // Corners and the middle read, as a texture upload reads them all.
    unsigned sum = 0;
    for (const auto& [x, y] :
         std::initializer_list<std::pair<int, int>>{{0, 0}, {w - 1, h - 1}, {w / 2, h / 2}})
        sum += image->GetPixel(x, y).a;
    (void)sum;
    return "";
}

}  // namespace fuzz
