/*
 * Loads PNG pictures into bottom-row-first RGBA pixels and gives bounded access to them. Load
 * resolves and reads the file, then hands the bytes to Decode, which checks size, signature, chunk
 * lengths and picture dimensions in that order before it lets stb_image decode. Failures come back
 * as a LoadError carrying the name, and the pixels are copied into an Image only after decoding
 * has succeeded.
 */
#include "engine/io/image.h"

#include <stb_image.h>

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>

#include "engine/io/one_line.h"
#include "engine/io/paths.h"
#include "engine/io/read_file.h"

namespace engine {
namespace {

// Every chunk up to IEND lies inside the bytes. stb_image takes the memory a chunk's length
// asks for before it finds the data missing: 2 GB for a 100-byte file that lies about it.
bool ChunksInside(std::span<const std::uint8_t> chunks) {
    // A chunk takes 12 bytes besides its data: 4 of length, 4 of type and 4 of checksum.
    while (chunks.size() >= 12) {
        // The length is big-endian: bytes 0, 0, 1, 0 give 256, so 268 bytes must remain. Held in
        // 64 bits, adding 12 cannot wrap even for the largest length.
        const std::uint64_t length =
            std::uint64_t{chunks[0]} << 24 | chunks[1] << 16 | chunks[2] << 8 | chunks[3];
        if (length + 12 > chunks.size()) return false;
        const bool end =
            chunks[4] == 'I' && chunks[5] == 'E' && chunks[6] == 'N' && chunks[7] == 'D';
        chunks = chunks.subspan(static_cast<size_t>(length) + 12);
        if (end) return true;
    }
    // Without an IEND chunk, the bytes must end exactly on a chunk boundary; 1 to 11 left over are
    // refused. Bytes after IEND are not looked at.
    return chunks.empty();
}

}  // namespace

Image::Image(int width, int height, Rgba8 fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    // One zero side makes both zero, so a 5 by 0 image reports 0 by 0 and matches its empty pixel
    // vector.
    if (width_ == 0 || height_ == 0) width_ = height_ = 0;
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill);
}

Result<Image, LoadError> Image::Load(const std::filesystem::path& file) {
    std::filesystem::path resolved = Paths::Resolve(file);
    Result<std::string, LoadError> bytes = ReadWholeFile(resolved);
    if (!bytes) return bytes.Error();
    return Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()),
                  resolved.string());
}

Result<Image, LoadError> Image::Decode(std::span<const std::uint8_t> bytes, std::string_view name) {
    if (bytes.empty()) return LoadError{fmt::format("{}: not an image (the file is empty)", name)};
    // stb_image takes the byte count as an int, so the casts below rely on this limit.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        return LoadError{fmt::format("{}: not an image (too large)", name)};
    }
    static constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < sizeof kPngSignature ||
        !std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin()))
        return LoadError{fmt::format("{}: not an image (not a PNG file)", name)};
    if (!ChunksInside(bytes.subspan(sizeof kPngSignature)))
        return LoadError{
            fmt::format("{}: not an image (a chunk runs past the end of the file)", name)};
    int width = 0;
    int height = 0;
    int channels = 0;
    // If the header cannot be read, this check is passed over and the full decode below fails and
    // supplies the reason.
    if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                              &channels) &&
        (width > kMaxSide || height > kMaxSide)) {
        return LoadError{
            fmt::format("{}: not an image ({}x{} pixels, more than the {} a side "
                        "pictures may have)",
                        name, width, height, kMaxSide)};
    }
    // The 4 asks for four channels whatever the file holds, which the Rgba8 row copy depends on.
    // The deleter returns the buffer to stb_image on every way out.
    std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                              &channels, 4),
        stbi_image_free);
    if (!decoded) {
        const char* reason = stbi_failure_reason();
        // stb_image's reasons can quote bytes of the file (a chunk's name).
        return LoadError{fmt::format("{}: not an image ({})", name,
                                     OnOneLine(reason && *reason ? reason : "no reason given"))};
    }
    Image image(width, height);
    const size_t rowBytes = static_cast<size_t>(width) * sizeof(Rgba8);
    // With height 3, source row 0 lands in row 2, row 1 stays and row 2 lands in row 0.
    for (int row = 0; row < height; ++row) {
        // The file's top row becomes our last.
        std::memcpy(&image.pixels_[static_cast<size_t>(height - 1 - row) * width],
                    decoded.get() + static_cast<size_t>(row) * rowBytes, rowBytes);
    }
    return image;
}

Rgba8 Image::GetPixel(int x, int y) const {
    // Has to come before the clamps, whose upper bound would be -1 for an empty image, below the
    // lower bound.
    if (pixels_.empty()) return Rgba8{0, 0, 0, 0};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Image::SetPixel(int x, int y, Rgba8 colour) {
    // Also covers the empty image, as x >= 0 already fails the width test when the width is 0.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = colour;
}

}  // namespace engine
