#pragma once
// A small drawing surface for the generated pictures: y runs downwards as artists draw, colours
// are mixed in 8-bit RGBA, and all "randomness" comes from a hash of the pixel and a salt, so the
// same program always draws the same pictures.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/io/image.h"

namespace pixel_art {

using Colour = engine::Rgba8;

constexpr Colour Rgb(int r, int g, int b, int a = 255) {
    return Colour{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                  static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(a)};
}

inline constexpr Colour kClear = Rgb(0, 0, 0, 0);

// Moves each channel towards white (amount > 0) or black (amount < 0); amount in -1 .. 1.
inline Colour Shade(Colour c, float amount) {
    auto channel = [amount](std::uint8_t v) {
        const float target = amount > 0 ? 255.0f : 0.0f;
        const float t = std::fabs(amount);
        return static_cast<std::uint8_t>(std::lround(v + (target - v) * t));
    };
    return Colour{channel(c.r), channel(c.g), channel(c.b), c.a};
}

inline Colour Mix(Colour a, Colour b, float t) {
    auto channel = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(x + (y - x) * t));
    };
    return Colour{channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

// A well-mixed 32-bit hash of a pixel and a salt.
inline std::uint32_t Hash(int x, int y, std::uint32_t salt) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^
                      static_cast<std::uint32_t>(y) * 0xd8163841u ^ salt * 0xcb1ab31fu;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// A value in [0, 1) for a pixel and a salt.
inline float Noise(int x, int y, std::uint32_t salt) {
    return static_cast<float>(Hash(x, y, salt) >> 8) / 16777216.0f;
}

class Canvas {
public:
    // Starts clear (alpha 0), so only what is drawn shows.
    Canvas(int width, int height)
        : width_(width), height_(height), pixels_(width * height, Colour{0, 0, 0, 0}) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Colour Get(int x, int y) const {
        x = std::clamp(x, 0, width_ - 1);
        y = std::clamp(y, 0, height_ - 1);
        return pixels_[y * width_ + x];
    }
    void Set(int x, int y, Colour c) {
        if (Inside(x, y)) pixels_[y * width_ + x] = c;
    }

    void Fill(Colour c) { std::fill(pixels_.begin(), pixels_.end(), c); }
    void Rect(int x0, int y0, int x1, int y1, Colour c) {  // inclusive corners
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) Set(x, y, c);
        }
    }
    void Line(int x0, int y0, int x1, int y1, Colour c) {
        const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
        const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
        for (int err = dx + dy;;) {
            Set(x0, y0, c);
            if (x0 == x1 && y0 == y1) return;
            const int e2 = 2 * err;
            if (e2 >= dy) err += dy, x0 += sx;
            if (e2 <= dx) err += dx, y0 += sy;
        }
    }
    // Every pixel whose centre lies within `radius` of (cx, cy).
    void Disc(float cx, float cy, float radius, Colour c) {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const float ddx = x + 0.5f - cx, ddy = y + 0.5f - cy;
                if (ddx * ddx + ddy * ddy <= radius * radius) Set(x, y, c);
            }
        }
    }
    // A filled polygon (pixel centres inside, even-odd rule).
    void Polygon(const std::vector<std::pair<float, float>>& points, Colour c) {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const float px = x + 0.5f, py = y + 0.5f;
                bool inside = false;
                for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    const auto [xi, yi] = points[i];
                    const auto [xj, yj] = points[j];
                    if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) {
                        inside = !inside;
                    }
                }
                if (inside) Set(x, y, c);
            }
        }
    }
    // Draws `c` on every clear pixel that touches a coloured one, so shapes read on any ground.
    void Outline(Colour c) {
        std::vector<Colour> out = pixels_;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (Get(x, y).a != 0) continue;
                const bool touches =
                    (x > 0 && Get(x - 1, y).a) || (x + 1 < width_ && Get(x + 1, y).a) ||
                    (y > 0 && Get(x, y - 1).a) || (y + 1 < height_ && Get(x, y + 1).a);
                if (touches) out[y * width_ + x] = c;
            }
        }
        pixels_ = std::move(out);
    }

    // The engine's image keeps the bottom row first.
    engine::Image ToImage() const {
        engine::Image image(width_, height_);
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) image.SetPixel(x, height_ - 1 - y, Get(x, y));
        }
        return image;
    }

private:
    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

}  // namespace pixel_art
