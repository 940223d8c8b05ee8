/*
 * Holds a picture with its sampling settings, and raises a revision on each real change so that a
 * stale copy can be noticed. Pixel reads map coordinates by the wrap mode; after the pixels are
 * released they give transparent black or an empty list.
 */
#include "engine/render/texture.h"

#include <algorithm>

#include "engine/render/render_id.h"

namespace engine {

// The size is read from the member image_, as the parameter has been moved from by then; this
// relies on image_ being declared before width_ and height_.
Texture::Texture(Image image, std::string name)
    : id_(NextRenderResourceId()),
      name_(std::move(name)),
      image_(std::move(image)),
      width_(image_.Width()),
      height_(image_.Height()) {}

std::shared_ptr<Texture> Texture::Create(Image image, std::string name) {
    return std::make_shared<Texture>(std::move(image), std::move(name));
}

Result<std::shared_ptr<Texture>, LoadError> Texture::Load(const std::filesystem::path& file) {
    Result<Image, LoadError> image = Image::Load(file);
    if (!image) return image.Error();
    return Create(std::move(image).Value(), file.stem().string());
}

void Texture::SetFilterMode(FilterMode mode) {
    if (filter_ == mode) return;
    filter_ = mode;
    ++revision_;
}

void Texture::SetWrapMode(TextureWrapMode mode) {
    if (wrap_ == mode) return;
    wrap_ = mode;
    ++revision_;
}

void Texture::ReleaseCpuPixels() {
    if (!readable_) return;
    image_ = Image();
    readable_ = false;
    ++revision_;
}

int Texture::Wrap(int coordinate, int size) const {
    if (wrap_ == TextureWrapMode::Clamp) return std::clamp(coordinate, 0, size - 1);
    // The remainder takes the sign of the coordinate: with size 4, -1 gives -1 and becomes 3,
    // while 5 gives 1.
    const int r = coordinate % size;
    return r < 0 ? r + size : r;
}

Rgba8 Texture::GetPixel32(int x, int y) const {
    // Also keeps a size of 0 from reaching the modulo in Wrap.
    if (!readable_ || image_.Empty()) return Rgba8{0, 0, 0, 0};
    return image_.GetPixel(Wrap(x, width_), Wrap(y, height_));
}

Color Texture::GetPixel(int x, int y) const {
    if (!readable_ || image_.Empty()) return Color::Clear();
    return Color::FromRgba8(GetPixel32(x, y));
}

std::vector<Color> Texture::GetPixels() const {
    std::vector<Color> out;
    out.reserve(image_.Pixels().size());
    for (const Rgba8& p : image_.Pixels()) out.push_back(Color::FromRgba8(p));
    return out;
}

}  // namespace engine
