#pragma once
// A picture the renderer samples, with its pixels kept on the processor side so game code can
// read them (the block colouring reads every pixel of a face picture).
//
// Pixel (0, 0) is the bottom-left one and rows run upwards, as in engine::Image and as GL lays
// textures out.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/io/image.h"
#include "engine/io/result.h"
#include "engine/render/color.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture {
public:
    explicit Texture(Image image, std::string name = "Texture");
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> Create(Image image, std::string name = "Texture");
    // Loads a picture (relative paths are under the asset root); the texture is named after the
    // file's stem. Errors name the file, as Image::Load words them.
    static Result<std::shared_ptr<Texture>, LoadError> Load(const std::filesystem::path& file);

    std::uint32_t id() const { return id_; }
    // Bumped when the sampling settings or the pixels change, so the backend re-uploads.
    std::uint64_t revision() const { return revision_; }
    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }

    FilterMode filterMode() const { return filter_; }
    void SetFilterMode(FilterMode mode);
    TextureWrapMode wrapMode() const { return wrap_; }
    void SetWrapMode(TextureWrapMode mode);

    // False once the processor-side copy has been dropped; the size stays known.
    bool isReadable() const { return readable_; }
    // Frees the processor-side pixels after the backend has its own copy.
    void ReleaseCpuPixels();

    // Coordinates outside the picture wrap or clamp by the wrap mode. Transparent black when
    // the texture is not readable.
    Color GetPixel(int x, int y) const;
    Rgba8 GetPixel32(int x, int y) const;
    // width × height pixels, bottom row first; empty when not readable.
    std::span<const Rgba8> GetPixels32() const { return image_.Pixels(); }
    std::vector<Color> GetPixels() const;

private:
    int Wrap(int coordinate, int size) const;

    std::uint32_t id_;
    std::uint64_t revision_ = 0;
    std::string name_;
    Image image_;
    int width_;
    int height_;
    FilterMode filter_ = FilterMode::Bilinear;
    TextureWrapMode wrap_ = TextureWrapMode::Repeat;
    bool readable_ = true;
};

}  // namespace engine
