/*
 * Each painter builds a fresh 16x16 Canvas for the requested face and returns it by value, so the
 * painters share nothing that changes. Painting is layered: a base colour comes first, then grain
 * and motif in an order chosen per block, and a later Set replaces the pixel beneath it. Variation
 * comes from Hash and Noise with fixed salts, often shifted by the face's number so that the faces
 * differ. kBlocks pairs the painters with file stems, and BlockIcon projects a finished top and
 * side picture onto a 32x32 cube.
 */
#pragma once
// The 16x16 top, side and bottom pictures of the eight block types and their 32x32 icons. Each
// type has its own motif so that a block is known at a glance from any face.
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "tools/pixel_art/canvas.h"

namespace pixel_art {

// The numeric values matter: painters add them to their salts, so reordering the entries changes
// the generated pictures.
enum class Face { Top, Side, Bottom };

inline constexpr int kFaceSize = 16;

// Per-pixel brightness wobble of strength `amount`.
inline void Grain(Canvas& c, std::uint32_t salt, float amount) {
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            // Noise lies in [0, 1), so the Shade amount runs from -amount up to just below
            // +amount. The current pixel is read back, so the base colour must already be painted.
            c.Set(x, y, Shade(c.Get(x, y), (Noise(x, y, salt) - 0.5f) * 2 * amount));
        }
    }
}

inline Canvas Dirt(Face face) {
    const Colour soil = Rgb(134, 96, 67), grass = Rgb(92, 158, 60);
    Canvas c(kFaceSize, kFaceSize);
    c.Fill(face == Face::Top ? grass : soil);
    Grain(c, face == Face::Top ? 11 : 12, 0.12f);
    for (int y = 0; y < kFaceSize; ++y) {
        for (int x = 0; x < kFaceSize; ++x) {
            // One noise value decides each pixel, so the thresholds cannot both match: on top
            // about 18% of pixels turn dark and 10% light. These spots replace the grained colour
            // with a flat one.
            const float n = Noise(x, y, 13 + static_cast<int>(face));
            if (face == Face::Top) {
                if (n < 0.18f) c.Set(x, y, Shade(grass, -0.28f));  // blades in shadow
                if (n > 0.9f) c.Set(x, y, Shade(grass, 0.22f));
            } else if (n > 0.93f) {
                c.Set(x, y, Rgb(150, 146, 140));  // pebbles
            } else if (n < 0.1f) {
                c.Set(x, y, Shade(soil, -0.3f));
            }
        }
    }
    // The turf goes on after the soil loop because it has to cover pebbles and dark spots in the
    // upper rows.
    if (face == Face::Side) {
        for (int x = 0; x < kFaceSize; ++x) {
            // Hash % 3 gives 0 to 2, so the turf is 2 to 4 pixels deep. With a remainder of 1 the
            // depth is 3: rows 0 to 2 are grass and row 3 is the shaded soil under it.
            const int depth = 2 + static_cast<int>(Hash(x, 0, 14) % 3);
            for (int y = 0; y < depth; ++y) {
                c.Set(x, y, Shade(grass, (Noise(x, y, 15) - 0.5f) * 0.3f));
            }
            c.Set(x, depth, Shade(soil, -0.25f));
        }
    }
    return c;
}

inline Canvas Stone(Face face) {
    const Colour rock = Shade(Rgb(124, 124, 128), face == Face::Top ? 0.06f : 0.0f);
    Canvas c(kFaceSize, kFaceSize);
    c.Fill(rock);
    Grain(c, 21 + static_cast<int>(face), 0.14f);
    // The cracks are drawn after the grain, so they keep one flat dark tone against the speckled
    // rock.
    const Colour crack = Shade(rock, -0.38f);
    if (face == Face::Top) {
        // The first two segments share the point (7, 6) and read as one bent crack; the third
        // stands alone.
        c.Line(2, 3, 7, 6, crack);
        c.Line(7, 6, 6, 12, crack);
        c.Line(10, 1, 13, 9, crack);
    } else {
        c.Line(0, 7, 5, 9, crack);
        c.Line(5, 9, 11, 8, crack);
        c.Line(11, 8, 15, 12, crack);
        c.Line(8, 0, 9, 4, crack);
    }
    return c;
}

inline Canvas Iron(Face face) {
    const Colour steel = Shade(Rgb(176, 182, 192), face == Face::Bottom ? -0.12f : 0.0f);
    Canvas c(kFaceSize, kFaceSize);
    for (int y = 0; y < kFaceSize; ++y) {
        // brushed metal: each row a little lighter or darker
        const float row = (Noise(0, y, 31) - 0.5f) * 0.12f;
        // The noise was sampled at x = 0 only, so a whole row shares one brightness, at most 6%
        // from the base.
        for (int x = 0; x < kFaceSize; ++x) c.Set(x, y, Shade(steel, row));
    }
    // A raised bevel, lit from the top left. The top right and bottom left corners are written
    // dark at i = 0 and light again at i = 15, so they end up light.
    for (int i = 0; i < kFaceSize; ++i) {
        c.Set(i, 0, Shade(steel, 0.35f));
        c.Set(0, i, Shade(steel, 0.35f));
        c.Set(i, kFaceSize - 1, Shade(steel, -0.4f));
        c.Set(kFaceSize - 1, i, Shade(steel, -0.4f));
    }
    if (face == Face::Top) {
        c.Rect(7, 2, 8, 13, Shade(steel, -0.25f));
        c.Rect(2, 7, 13, 8, Shade(steel, -0.25f));
    }
    // Each rivet is a 2x2 block, bright at its top left and dark at its bottom right. The first
    // list entry names std::pair so that the element type can be deduced for the bare braces after
    // it.
    if (face != Face::Bottom) {
        for (auto [x, y] : {std::pair{3, 3}, {11, 3}, {3, 11}, {11, 11}}) {
            c.Set(x, y, Shade(steel, 0.45f));
            c.Set(x + 1, y, Shade(steel, -0.1f));
            c.Set(x, y + 1, Shade(steel, -0.1f));
            c.Set(x + 1, y + 1, Shade(steel, -0.45f));
        }
    }
    return c;
}

inline Canvas Gold(Face face) {
    const Colour gold = Shade(Rgb(232, 178, 38), face == Face::Bottom ? -0.15f : 0.0f);
    const Colour mortar = Shade(gold, -0.45f);
    Canvas c(kFaceSize, kFaceSize);
    const int brickHeight = face == Face::Top ? 8 : 4;
    for (int y = 0; y < kFaceSize; ++y) {
        const int course = y / brickHeight;
        // Odd courses shift by half a brick. Upright joints fall at x = 7 and 15 in even courses
        // and at x = 3 and 11 in odd ones.
        const int offset = (course % 2) * 4;
        for (int x = 0; x < kFaceSize; ++x) {
            const bool joint = y % brickHeight == brickHeight - 1 || (x + offset) % 8 == 7;
            Colour p = joint ? mortar : gold;
            if (!joint && y % brickHeight == 0) p = Shade(gold, 0.4f);  // the shine of a bar
            c.Set(x, y, p);
        }
    }
    // Grain comes last here, so it touches bars, shine and mortar alike.
    Grain(c, 41 + static_cast<int>(face), 0.05f);
    return c;
}

inline Canvas Diamond(Face face) {
    const Colour ice = Rgb(118, 218, 232);
    Canvas c(kFaceSize, kFaceSize);
    for (int y = 0; y < kFaceSize; ++y) {
        for (int x = 0; x < kFaceSize; ++x) {
            Colour p = ice;
            if ((x + y) % 8 == 0) p = Shade(ice, 0.45f);
            // The second test wins where the two diagonals cross: at (4, 4) the sum is 8 and the
            // difference 0, so the pixel is dark. The double modulo maps negative differences into
            // 0 to 7, for example -3 to 5.
            if (((x - y) % 8 + 8) % 8 == 0) p = Shade(ice, -0.25f);
            c.Set(x, y, p);
        }
    }
    for (int i = 0; i < kFaceSize; ++i) {
        for (auto [x, y] : {std::pair{i, 0}, {0, i}, {i, kFaceSize - 1}, {kFaceSize - 1, i}}) {
            c.Set(x, y, Shade(ice, -0.45f));
        }
    }
    const std::uint32_t salt = 51 + static_cast<int>(face);
    for (int k = 0; k < 3; ++k) {
        // Centres fall in 3 to 12, so the arms of a sparkle reach 2 to 13 at most and never touch
        // the dark border.
        const int x = 3 + static_cast<int>(Hash(k, 0, salt) % 10);
        const int y = 3 + static_cast<int>(Hash(k, 1, salt) % 10);
        c.Set(x, y, Rgb(255, 255, 255));
        c.Set(x - 1, y, Shade(ice, 0.6f));
        c.Set(x + 1, y, Shade(ice, 0.6f));
        c.Set(x, y - 1, Shade(ice, 0.6f));
        c.Set(x, y + 1, Shade(ice, 0.6f));
    }
    return c;
}

inline Canvas Emerald(Face face) {
    const Colour green = Shade(Rgb(38, 168, 92), face == Face::Bottom ? -0.1f : 0.0f);
    Canvas c(kFaceSize, kFaceSize);
    for (int y = 0; y < kFaceSize; ++y) {
        for (int x = 0; x < kFaceSize; ++x) {
            // The four columns of a facet get -0.15, -0.05, 0.05 and 0.15, a ramp from dark to
            // light that repeats every four pixels.
            c.Set(x, y, Shade(green, ((x % 4) - 1.5f) * 0.1f));  // vertical facets
        }
    }
    // The larger lozenge must come first, as the smaller and brighter one is laid over its middle.
    c.Polygon({{8, 2.5f}, {13.5f, 8}, {8, 13.5f}, {2.5f, 8}}, Shade(green, 0.3f));
    c.Polygon({{8, 5}, {11, 8}, {8, 11}, {5, 8}}, Shade(green, 0.5f));
    for (int i = 0; i < kFaceSize; ++i) {
        for (auto [x, y] : {std::pair{i, 0}, {0, i}, {i, kFaceSize - 1}, {kFaceSize - 1, i}}) {
            c.Set(x, y, Shade(green, -0.5f));
        }
    }
    c.Set(7, 4, Rgb(235, 255, 240));
    return c;
}

inline Canvas RedStone(Face face) {
    const Colour rock = Rgb(88, 40, 38), vein = Rgb(228, 38, 28), glow = Rgb(255, 128, 92);
    Canvas c(kFaceSize, kFaceSize);
    c.Fill(rock);
    Grain(c, 61 + static_cast<int>(face), 0.18f);
    const std::uint32_t salt = 65 + static_cast<int>(face);
    // Each vein is a walk of 14 pixels from a hashed start. Hash inputs 0 and 1 choose the start,
    // and step + 2 keeps the moves from reusing them.
    for (int v = 0; v < 3; ++v) {
        int x = static_cast<int>(Hash(v, 0, salt) % kFaceSize);
        int y = static_cast<int>(Hash(v, 1, salt) % kFaceSize);
        for (int step = 0; step < 14; ++step) {
            // Steps 2, 7 and 12 glow.
            c.Set(x, y, step % 5 == 2 ? glow : vein);
            switch (Hash(v, step + 2, salt) % 4) {
                case 0:
                    x = (x + 1) % kFaceSize;
                    break;
                case 1:
                    y = (y + 1) % kFaceSize;
                    break;
                case 2:
                    x = (x + 1) % kFaceSize, y = (y + 1) % kFaceSize;
                    break;
                default:
                    // Adding 15 modulo 16 moves one pixel left without going negative, so x = 0
                    // becomes 15. Wrapping keeps the vein on the canvas, where Set would drop
                    // outside pixels.
                    x = (x + kFaceSize - 1) % kFaceSize, y = (y + 1) % kFaceSize;
                    break;
            }
        }
    }
    return c;
}

inline Canvas Obsidian(Face face) {
    const Colour glass = Rgb(30, 19, 44);
    Canvas c(kFaceSize, kFaceSize);
    c.Fill(glass);
    Grain(c, 71 + static_cast<int>(face), 0.2f);
    const std::uint32_t salt = 75 + static_cast<int>(face);
    for (int y = 0; y < kFaceSize; ++y) {
        for (int x = 0; x < kFaceSize; ++x) {
            // The sum is a multiple of 11 along steep streaks, such as (5, 1), (4, 3) and (3, 5).
            // The noise test leaves out about 30% of their pixels, which breaks them up.
            if ((x * 2 + y) % 11 == 0 && Noise(x, y, salt) < 0.7f) c.Set(x, y, Rgb(78, 50, 118));
            // A different salt makes the sparks independent of the gaps, and a spark replaces a
            // streak pixel.
            if (Noise(x, y, salt + 1) > 0.96f) c.Set(x, y, Rgb(150, 108, 210));
        }
    }
    return c;
}

// The painter receives the wanted face, so one entry covers all three pictures of a block.
struct BlockArt {
    const char* file;  // file name stem under textures/blocks/
    Canvas (*draw)(Face);
};

// In the order of the block types.
inline const std::array<BlockArt, 8> kBlocks{{
    {"dirt", Dirt},
    {"stone", Stone},
    {"iron", Iron},
    {"gold", Gold},
    {"diamond", Diamond},
    {"emerald", Emerald},
    {"redstone", RedStone},
    {"obsidian", Obsidian},
}};

// A 32x32 picture of the block seen from above and in front, its three visible faces painted
// with the top and side pictures.
inline Canvas BlockIcon(const Canvas& top, const Canvas& side) {
    struct Corner {
        float x, y;
    };
    struct FaceShape {
        Corner origin, u, v;  // origin + s * u + t * v for s, t in [0, 1)
        const Canvas* picture;
        float shade;
    };
    // Corners of the cube's outline, with B the front corner where the three faces meet. They span
    // 2 to 30, which leaves room for the outline.
    const Corner T{16, 2}, R{30, 9}, B{16, 16}, L{2, 9}, L2{2, 23}, B2{16, 30};
    auto minus = [](Corner a, Corner b) { return Corner{a.x - b.x, a.y - b.y}; };
    const FaceShape faces[] = {
        {T, minus(R, T), minus(L, T), &top, 0.0f},
        {L, minus(B, L), minus(L2, L), &side, -0.12f},
        {B, minus(R, B), minus(B2, B), &side, -0.3f},
    };
    Canvas icon(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            for (const FaceShape& f : faces) {
                // Solves origin + s * u + t * v = p by Cramer's rule. The determinant is 196 for
                // all three faces, so the division is sound; a face with parallel edges would make
                // it zero.
                const float det = f.u.x * f.v.y - f.v.x * f.u.y;
                const float dx = px - f.origin.x, dy = py - f.origin.y;
                const float s = (dx * f.v.y - f.v.x * dy) / det;
                const float t = (f.u.x * dy - dx * f.u.y) / det;
                // The half-open range keeps tx and ty at 15 or less and gives a shared edge to one
                // face only. Pixel (16, 9) on the top face yields s = 0.55 and t = 0.52, hence
                // texel (8, 8).
                if (s < 0 || s >= 1 || t < 0 || t >= 1) continue;
                const int tx = static_cast<int>(s * kFaceSize);
                const int ty = static_cast<int>(t * kFaceSize);
                icon.Set(x, y, Shade(f.picture->Get(tx, ty), f.shade));
            }
        }
    }
    // Outline fills clear pixels beside coloured ones, so it has to wait until all faces are
    // painted.
    icon.Outline(Rgb(24, 20, 28));
    return icon;
}

}  // namespace pixel_art
