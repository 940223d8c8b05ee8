// Draws the game's pictures and writes them as PNG files under the given asset folder:
//   textures/resources/<kind>.png, textures/blocks/<type>_{top,side,bottom,icon}.png,
//   textures/weapons/<grade>.png, textures/upgrades/<upgrade>.png.
// Every run draws exactly the same pixels.
//
//     generate_pixel_art assets
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/io/png_writer.h"
#include "tools/pixel_art/block_faces.h"
#include "tools/pixel_art/icons.h"
#include "tools/pixel_art/ui_icons.h"

namespace {

namespace fs = std::filesystem;
using pixel_art::Canvas;

// Writes one picture and reports the outcome: the path on stdout, or the error on stderr. It
// returns false instead of exiting, so the caller can go on with the other pictures.
bool Write(const fs::path& file, const Canvas& canvas) {
    auto written = engine::WritePng(canvas.ToImage(), file);
    if (!written) {
        std::fprintf(stderr, "%s\n", written.Error().message.c_str());
        return false;
    }
    std::printf("wrote %s\n", file.string().c_str());
    return true;
}

}  // namespace

// Exits with 2 on wrong usage, 1 when at least one picture could not be written, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <asset folder>\n", argv[0]);
        return 2;
    }
    const fs::path textures = fs::path(argv[1]) / "textures";
    // `ok &= Write(...)` always calls Write, even when ok is already false. With `ok = ok &&
    // Write(...)` the first failure would skip all later pictures.
    bool ok = true;

    // The right-hand paths must stay relative: an absolute one would replace the asset folder
    // instead of extending it.
    ok &= Write(textures / "resources/bill.png", pixel_art::Bill());
    ok &= Write(textures / "resources/gems.png", pixel_art::Gems());
    ok &= Write(textures / "resources/xp.png", pixel_art::Xp());
    ok &= Write(textures / "resources/power.png", pixel_art::Power());

    for (const pixel_art::BlockArt& block : pixel_art::kBlocks) {
        // The start of the four file names of a block, folder included. The std::string is needed
        // so that + joins text.
        const std::string stem = std::string("blocks/") + block.file;
        // Top and side are kept in variables because the icon below is built from the same two
        // canvases; the bottom is used once and drawn in place.
        const Canvas top = block.draw(pixel_art::Face::Top);
        const Canvas side = block.draw(pixel_art::Face::Side);
        ok &= Write(textures / (stem + "_top.png"), top);
        ok &= Write(textures / (stem + "_side.png"), side);
        ok &= Write(textures / (stem + "_bottom.png"), block.draw(pixel_art::Face::Bottom));
        ok &= Write(textures / (stem + "_icon.png"), pixel_art::BlockIcon(top, side));
    }
    for (const pixel_art::WeaponArt& weapon : pixel_art::kWeapons) {
        ok &= Write(textures / "weapons" / (std::string(weapon.file) + ".png"),
                    pixel_art::Axe(weapon.metal, weapon.sparkles));
    }
    for (const pixel_art::UpgradeArt& upgrade : pixel_art::kUpgrades) {
        ok &= Write(textures / "upgrades" / (std::string(upgrade.file) + ".png"), upgrade.draw());
    }
    ok &= Write(textures / "ui/chest.png", pixel_art::ChestIcon());
    ok &= Write(textures / "ui/lock.png", pixel_art::LockIcon());
    ok &= Write(textures / "ui/close.png", pixel_art::CloseIcon());
    // The flag picks the on or off drawing, and it has to agree with the file name beside it.
    ok &= Write(textures / "ui/sound_on.png", pixel_art::SoundIcon(true));
    ok &= Write(textures / "ui/sound_off.png", pixel_art::SoundIcon(false));
    ok &= Write(textures / "ui/music_on.png", pixel_art::MusicIcon(true));
    ok &= Write(textures / "ui/music_off.png", pixel_art::MusicIcon(false));
    ok &= Write(textures / "ui/vibration_on.png", pixel_art::VibrationIcon(true));
    ok &= Write(textures / "ui/vibration_off.png", pixel_art::VibrationIcon(false));
    ok &= Write(textures / "ui/hand.png", pixel_art::HandIcon());
    ok &= Write(textures / "ui/power_mode.png", pixel_art::FlameIcon());
    return ok ? 0 : 1;
}
