/*
 * Encodes an image to PNG bytes in memory and hands them to the atomic file writer. The encoder
 * signals failure with an empty vector, which the writing function turns into an error message.
 */
#include "engine/io/png_writer.h"

#include <stb_image_write.h>

#include <fmt/format.h>

#include "engine/io/write_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

std::vector<std::uint8_t> EncodePng(const Image& image) {
    std::vector<std::uint8_t> png;
    if (image.Empty()) return png;
    std::vector<Rgba8> topFirst;
    topFirst.reserve(image.Pixels().size());
    const size_t width = static_cast<size_t>(image.Width());
    // Pixels() starts with the bottom row, so rows are copied from last to first: for height 3 the
    // order is 2, 1, 0.
    for (int row = image.Height() - 1; row >= 0; --row) {
        auto begin = image.Pixels().begin() + static_cast<std::ptrdiff_t>(row * width);
        topFirst.insert(topFirst.end(), begin, begin + static_cast<std::ptrdiff_t>(width));
    }
    // stb hands encoded bytes to this callback; context is the png vector passed below.
    auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(context);
        auto* bytes = static_cast<const std::uint8_t*>(data);
        out->insert(out->end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &png, image.Width(), image.Height(), 4, topFirst.data(),
                                image.Width() * 4)) {
        png.clear();
    }
    return png;
}

Result<void, WriteError> WritePng(const Image& image, const fs::path& file) {
    const std::string name = file.string();
    // Checked before encoding, because an empty result alone could not tell an empty image from a
    // failed encoding.
    if (image.Empty()) return WriteError{fmt::format("{}: cannot write an empty image", name)};
    std::vector<std::uint8_t> png = EncodePng(image);
    if (png.empty()) return WriteError{fmt::format("{}: PNG encoding failed", name)};

    return WriteFileAtomically(file, png);
}

}  // namespace engine
