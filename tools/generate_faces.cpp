// Draws the character's five faces and writes them as PNG files under the given asset folder:
//   textures/player/face_{idle,angry,happy,tired,powermode}.png.
// Every run draws exactly the same pixels.
//
//     generate_faces assets
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/io/png_writer.h"
#include "tools/pixel_art/faces.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <asset folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "textures" / "player";
    bool ok = true;
    for (const pixel_art::FaceArt& face : pixel_art::kFaces) {
        const std::filesystem::path file = folder / (std::string(face.file) + ".png");
        auto written = engine::WritePng(pixel_art::Face(face.mood).ToImage(), file);
        if (!written) {
            std::fprintf(stderr, "%s\n", written.Error().message.c_str());
            ok = false;
            continue;
        }
        std::printf("wrote %s\n", file.string().c_str());
    }
    return ok ? 0 : 1;
}
