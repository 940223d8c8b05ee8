#pragma once
// 32x32 pictures of the HUD and the menus: the reward chest, a lock, the close cross, the
// sound, music and vibration switches in their two states, the hand that shows a newcomer where
// to tap, and the flame of the power-mode meter.
#include <cmath>

#include "tools/pixel_art/canvas.h"

namespace pixel_art {

inline Canvas ChestIcon() {
    const Colour wood = Rgb(176, 102, 46);
    const Colour band = Rgb(250, 200, 60);
    Canvas c(32, 32);
    c.Rect(4, 14, 27, 28, wood);               // the box
    c.Rect(4, 7, 27, 13, Shade(wood, 0.18f));  // the lid
    c.Rect(6, 5, 25, 6, Shade(wood, 0.18f));
    c.Rect(4, 13, 27, 14, Shade(wood, -0.45f));           // the seam
    for (int x : {8, 23}) c.Rect(x, 5, x + 1, 28, band);  // metal bands
    c.Rect(14, 11, 17, 17, band);                         // the clasp
    c.Set(15, 14, Shade(band, -0.6f));
    c.Set(16, 14, Shade(band, -0.6f));
    for (int x = 6; x < 26; x += 3) c.Set(x, 20 + (x % 2), Shade(wood, -0.25f));  // grain
    c.Outline(Rgb(60, 30, 12));
    return c;
}

inline Canvas LockIcon() {
    const Colour steel = Rgb(200, 206, 220);
    Canvas c(32, 32);
    for (int i = 0; i < 3; ++i) {  // the shackle
        const float r = 7.5f - i;
        for (int a = 0; a <= 180; a += 3) {
            const float t = a * 3.14159265f / 180.f;
            c.Set(static_cast<int>(std::lround(16 + r * std::cos(t))),
                  static_cast<int>(std::lround(13 - r * std::sin(t))), Shade(steel, -0.1f));
        }
        c.Rect(static_cast<int>(16 - r), 13, static_cast<int>(16 - r), 15, Shade(steel, -0.1f));
        c.Rect(static_cast<int>(16 + r), 13, static_cast<int>(16 + r), 15, Shade(steel, -0.1f));
    }
    c.Rect(7, 15, 24, 28, Rgb(236, 178, 52));  // the body
    c.Rect(8, 16, 23, 17, Rgb(252, 214, 110));
    c.Disc(16, 21, 2.2f, Rgb(80, 50, 12));
    c.Rect(15, 22, 16, 25, Rgb(80, 50, 12));
    c.Outline(Rgb(40, 30, 20));
    return c;
}

inline Canvas CloseIcon() {
    const Colour white = Rgb(255, 255, 255);
    Canvas c(32, 32);
    for (int d = -2; d <= 2; ++d) {
        c.Line(8 + d, 8, 23 + d, 23, white);
        c.Line(23 + d, 8, 8 + d, 23, white);
    }
    c.Outline(Rgb(120, 30, 30));
    return c;
}

inline Canvas SoundIcon(bool on) {
    const Colour white = Rgb(255, 255, 255);
    Canvas c(32, 32);
    c.Rect(5, 12, 10, 20, white);                               // the box
    c.Polygon({{10, 12}, {17, 5}, {17, 27}, {10, 20}}, white);  // the cone
    if (on) {
        for (float r : {6.f, 10.f}) {
            for (int a = -50; a <= 50; a += 4) {
                const float t = a * 3.14159265f / 180.f;
                c.Set(static_cast<int>(std::lround(18 + r * std::cos(t))),
                      static_cast<int>(std::lround(16 + r * std::sin(t))), white);
                c.Set(static_cast<int>(std::lround(19 + r * std::cos(t))),
                      static_cast<int>(std::lround(16 + r * std::sin(t))), white);
            }
        }
    } else {
        const Colour red = Rgb(240, 70, 70);
        for (int d = -1; d <= 1; ++d) {
            c.Line(20 + d, 11, 28 + d, 21, red);
            c.Line(28 + d, 11, 20 + d, 21, red);
        }
    }
    c.Outline(Rgb(30, 36, 60));
    return c;
}

// Two beamed eighth notes; crossed out when off.
inline Canvas MusicIcon(bool on) {
    const Colour white = Rgb(255, 255, 255);
    Canvas c(32, 32);
    c.Disc(9.5f, 23.5f, 3.6f, white);  // the heads
    c.Disc(22.5f, 20.5f, 3.6f, white);
    c.Rect(12, 7, 13, 23, white);  // the stems
    c.Rect(25, 4, 26, 20, white);
    for (int x = 12; x <= 26; ++x) {  // the beam, rising to the right
        const int y = 7 - (x - 12) * 3 / 14;
        c.Rect(x, y - 1, x, y + 1, white);
    }
    if (!on) {
        const Colour red = Rgb(240, 70, 70);
        for (int d = -1; d <= 1; ++d) c.Line(4 + d, 28, 28 + d, 4, red);
    }
    c.Outline(Rgb(30, 36, 60));
    return c;
}

inline Canvas VibrationIcon(bool on) {
    const Colour white = Rgb(255, 255, 255);
    Canvas c(32, 32);
    c.Rect(11, 4, 20, 27, white);  // the phone
    c.Rect(13, 7, 18, 22, Rgb(70, 110, 200));
    c.Set(15, 25, Rgb(70, 110, 200));
    c.Set(16, 25, Rgb(70, 110, 200));
    if (on) {
        for (int side : {-1, 1}) {
            const int x0 = side < 0 ? 6 : 24;
            for (int y = 9; y <= 22; ++y) c.Set(x0 + ((y / 2) % 2) * side, y, white);
            const int x1 = side < 0 ? 3 : 27;
            for (int y = 12; y <= 19; ++y) c.Set(x1 + ((y / 2) % 2) * side, y, white);
        }
    } else {
        const Colour red = Rgb(240, 70, 70);
        for (int d = -1; d <= 1; ++d) c.Line(5 + d, 26, 26 + d, 5, red);
    }
    c.Outline(Rgb(30, 36, 60));
    return c;
}

// A right hand pointing up with its forefinger, the other fingers curled beside it: the
// picture is placed so that the fingertip touches the point to tap.
inline Canvas HandIcon() {
    const Colour skin = Rgb(255, 222, 190);
    const Colour shade = Shade(skin, -0.25f);
    Canvas c(32, 32);
    c.Rect(9, 3, 13, 18, skin);    // the forefinger
    c.Rect(10, 2, 12, 2, skin);    // its rounded tip
    c.Rect(14, 11, 17, 20, skin);  // the curled middle, ring and little fingers
    c.Rect(18, 12, 21, 20, skin);
    c.Rect(22, 14, 24, 20, skin);
    c.Rect(8, 18, 24, 26, skin);                                     // the palm
    c.Rect(10, 27, 23, 29, skin);                                    // the heel of the hand
    c.Polygon({{3, 17}, {6, 15}, {9, 19}, {9, 24}, {6, 23}}, skin);  // the thumb
    for (int x : {14, 18, 22}) c.Line(x, 13, x, 18, shade);
    c.Line(14, 20, 24, 20, shade);             // the knuckles' fold
    c.Rect(10, 3, 12, 5, Rgb(255, 240, 232));  // the nail
    c.Outline(Rgb(60, 36, 24));
    return c;
}

// A flame: power mode burns while it lasts, where the bolt counts the Power balance.
inline Canvas FlameIcon() {
    const Colour outer = Rgb(240, 84, 36);
    const Colour middle = Rgb(255, 160, 40);
    const Colour core = Rgb(255, 236, 120);
    Canvas c(32, 32);
    c.Polygon({{16, 1},
               {22, 9},
               {26, 17},
               {25, 24},
               {20, 30},
               {12, 30},
               {7, 24},
               {6, 16},
               {10, 10},
               {12, 14}},
              outer);
    c.Polygon({{16, 9}, {21, 17}, {21, 24}, {18, 28}, {14, 28}, {11, 24}, {11, 18}, {14, 19}},
              middle);
    c.Polygon({{16, 17}, {19, 23}, {18, 27}, {14, 27}, {13, 23}}, core);
    c.Outline(Rgb(90, 24, 10));
    return c;
}

}  // namespace pixel_art
