/*
 * Each icon is built from flat shapes on a clear 32x32 canvas, later shapes covering earlier ones,
 * and is closed by Outline, which needs the finished silhouette. Axe and Battery are parameterised
 * bases: several upgrade icons take their finished canvas, add a symbol and outline the result
 * again. The tables pair file stems with either the axe's colour and sparkle count or a drawing
 * function.
 */
#pragma once
// 32x32 icons of the resources, the weapon grades and the player's upgrades.
#include <array>
#include <vector>

#include "tools/pixel_art/canvas.h"

namespace pixel_art {

// The shapes use coordinates written for 32, so a larger value would only add empty space around
// them.
inline constexpr int kIconSize = 32;

inline Canvas Bill() {
    const Colour paper = Rgb(86, 172, 92);
    Canvas c(kIconSize, kIconSize);
    c.Rect(3, 8, 28, 23, paper);
    c.Rect(5, 10, 26, 21, Shade(paper, 0.12f));
    // Refilling one pixel further in leaves just a thin light frame from the previous rectangle.
    c.Rect(6, 11, 25, 20, paper);
    c.Disc(16, 16, 4.6f, Shade(paper, 0.45f));
    c.Line(16, 12, 16, 19, Shade(paper, -0.45f));
    c.Line(14, 13, 17, 13, Shade(paper, -0.45f));
    c.Line(14, 15, 17, 15, Shade(paper, -0.45f));
    c.Line(14, 18, 17, 18, Shade(paper, -0.45f));
    for (auto [x, y] : {std::pair{7, 12}, {24, 12}, {7, 19}, {24, 19}}) {
        c.Set(x, y, Shade(paper, 0.5f));
    }
    c.Outline(Rgb(26, 60, 30));
    return c;
}

inline Canvas Gems() {
    const Colour gem = Rgb(204, 64, 198);
    Canvas c(kIconSize, kIconSize);
    c.Polygon({{9, 7}, {23, 7}, {29, 14}, {16, 29}, {3, 14}}, gem);
    c.Polygon({{9, 7}, {23, 7}, {29, 14}, {3, 14}}, Shade(gem, 0.3f));  // the crown
    c.Polygon({{12, 7}, {20, 7}, {22, 14}, {10, 14}}, Shade(gem, 0.5f));
    // The facets reuse corner points of the full gem, so they stay within its silhouette and
    // change only its shading.
    c.Polygon({{10, 14}, {22, 14}, {16, 29}}, Shade(gem, -0.15f));
    c.Set(13, 9, Rgb(255, 255, 255));
    c.Set(14, 9, Rgb(255, 230, 255));
    c.Outline(Rgb(70, 16, 70));
    return c;
}

inline Canvas Xp() {
    const Colour star = Rgb(104, 196, 255);
    Canvas c(kIconSize, kIconSize);
    std::vector<std::pair<float, float>> points;
    for (int i = 0; i < 10; ++i) {
        // Starts at minus a quarter turn, which points up because y runs downwards, and advances
        // 36 degrees per point. Even points are tips and odd ones notches: i = 0 gives (16, 2.5)
        // and i = 5 gives (16, 23.2).
        const float angle = -1.5707964f + i * 0.62831855f;
        const float radius = i % 2 == 0 ? 14.5f : 6.2f;
        points.emplace_back(16 + radius * std::cos(angle), 17 + radius * std::sin(angle));
    }
    c.Polygon(points, star);
    c.Disc(16, 17, 5.0f, Shade(star, 0.35f));
    c.Disc(14.5f, 15, 1.6f, Rgb(240, 250, 255));
    c.Outline(Rgb(20, 52, 96));
    return c;
}

inline Canvas Power() {
    const Colour bolt = Rgb(255, 212, 40);
    Canvas c(kIconSize, kIconSize);
    c.Polygon({{19, 1}, {7, 17}, {14, 17}, {10, 31}, {26, 12}, {18, 12}, {23, 1}}, bolt);
    // A pale strip along the upper left edge, inside the bolt.
    c.Polygon({{19, 1}, {11, 13}, {14, 13}, {21, 3}}, Shade(bolt, 0.5f));
    c.Outline(Rgb(122, 72, 0));
    return c;
}

// An axe with its head in `metal`; higher grades sparkle.
inline Canvas Axe(Colour metal, int sparkles) {
    Canvas c(kIconSize, kIconSize);
    const Colour wood = Rgb(128, 84, 44);
    // Three parallel strokes a pixel apart make the handle: wood in the middle, shade on the
    // right, light on the left. The head is painted afterwards and hides their upper end.
    c.Line(7, 28, 21, 6, wood);
    c.Line(8, 28, 22, 6, Shade(wood, -0.25f));
    c.Line(6, 27, 20, 5, Shade(wood, 0.2f));
    c.Polygon({{16, 6}, {23, 1}, {30, 7}, {28, 16}, {21, 11}}, metal);
    c.Line(24, 2, 29, 8, Shade(metal, 0.5f));  // the sharpened edge
    c.Line(29, 8, 27, 15, Shade(metal, 0.35f));
    c.Line(17, 7, 21, 10, Shade(metal, -0.35f));
    for (int k = 0; k < sparkles; ++k) {
        // Positions depend only on k, so a higher count keeps the earlier sparkles and adds new
        // ones. Centres lie at x 5 to 14 and y 3 to 12.
        const int x = 5 + static_cast<int>(Hash(k, 0, 91) % 10);
        const int y = 3 + static_cast<int>(Hash(k, 1, 91) % 10);
        c.Set(x, y, Rgb(255, 255, 255));
        c.Set(x - 1, y, Shade(metal, 0.6f));
        c.Set(x + 1, y, Shade(metal, 0.6f));
        c.Set(x, y - 1, Shade(metal, 0.6f));
        c.Set(x, y + 1, Shade(metal, 0.6f));
    }
    c.Outline(Rgb(30, 24, 22));
    return c;
}

struct WeaponArt {
    const char* file;  // file name stem under textures/weapons/
    Colour metal;
    int sparkles;
};

// In the order of the weapon grades.
inline constexpr std::array<WeaponArt, 7> kWeapons{{
    {"basic", Rgb(150, 148, 144), 0},
    {"common", Rgb(192, 120, 70), 0},
    {"fine", Rgb(212, 218, 228), 0},
    {"rare", Rgb(70, 130, 232), 1},
    {"epic", Rgb(162, 82, 222), 2},
    {"legendary", Rgb(246, 182, 40), 3},
    {"ultra", Rgb(236, 52, 82), 4},
}};

// The tip is at (x + 4.5, y), the head is 10 wide and the whole arrow 10 tall. It draws no
// outline, so callers run Outline afterwards.
inline void UpArrow(Canvas& c, int x, int y, Colour colour) {
    c.Polygon({{x + 4.5f, static_cast<float>(y)},
               {x + 9.5f, y + 5.5f},
               {x + 6.5f, y + 5.5f},
               {x + 6.5f, y + 10.0f},
               {x + 2.5f, y + 10.0f},
               {x + 2.5f, y + 5.5f},
               {x - 0.5f, y + 5.5f}},
              colour);
}

inline Canvas PickaxePowerIcon() {
    Canvas c = Axe(Rgb(150, 148, 144), 0);
    UpArrow(c, 20, 19, Rgb(80, 210, 90));
    // Gives the arrow its edge. The axe arrives already outlined and that edge counts as coloured,
    // so it grows a second pixel outwards.
    c.Outline(Rgb(30, 24, 22));
    return c;
}

inline Canvas SuperPickaxePowerIcon() {
    Canvas c = Axe(Rgb(246, 182, 40), 0);
    c.Polygon({{7, 20}, {9, 25}, {14, 27}, {9, 29}, {7, 32}, {5, 29}, {0, 27}, {5, 25}},
              Rgb(255, 120, 40));
    UpArrow(c, 20, 19, Rgb(80, 210, 90));
    c.Outline(Rgb(30, 24, 22));
    return c;
}

inline Canvas SuperPickaxeProbabilityIcon() {
    Canvas c(kIconSize, kIconSize);
    const Colour face = Rgb(244, 240, 232);
    c.Rect(5, 5, 26, 26, face);
    // Both shaded strips derive from the plain face colour, so the corner where they overlap is no
    // darker than the rest.
    c.Rect(5, 24, 26, 26, Shade(face, -0.2f));
    c.Rect(24, 5, 26, 26, Shade(face, -0.2f));
    const Colour pip = Rgb(200, 40, 50);
    // Centres at .5 match pixel centres, which keeps the pips symmetrical.
    for (auto [x, y] : {std::pair{10.5f, 10.5f},
                        {15.5f, 15.5f},
                        {20.5f, 20.5f},
                        {20.5f, 10.5f},
                        {10.5f, 20.5f}}) {
        c.Disc(x, y, 2.0f, pip);
    }
    c.Outline(Rgb(60, 54, 50));
    return c;
}

inline Canvas Battery(float charge) {
    Canvas c(kIconSize, kIconSize);
    const Colour shell = Rgb(70, 76, 88), cell = Rgb(92, 214, 96);
    c.Rect(12, 3, 19, 5, shell);
    c.Rect(8, 5, 23, 29, shell);
    c.Rect(10, 7, 21, 27, Rgb(30, 34, 40));
    // Rounds to the nearest quarter: 1.0 gives 4 bars and 0.5 gives 2. Charge should not exceed 1,
    // since a fifth bar would run over the battery's cap.
    const int bars = static_cast<int>(charge * 4 + 0.5f);
    for (int b = 0; b < bars; ++b) {
        // Bars are four rows high with a one-row gap, filling upwards: rows 23 to 26, then 18 to
        // 21, 13 to 16 and 8 to 11.
        const int bottom = 26 - b * 5;
        c.Rect(11, bottom - 3, 20, bottom, Shade(cell, b * 0.06f));
    }
    c.Outline(Rgb(16, 18, 22));
    return c;
}

inline Canvas StaminaIcon() {
    return Battery(1.0f);
}

inline Canvas StaminaRecoveryIcon() {
    Canvas c = Battery(0.5f);
    const Colour plus = Rgb(255, 226, 60);
    // The plus overlaps the right wall of the casing and ends at x = 30, leaving a column for the
    // outline.
    c.Rect(22, 20, 30, 22, plus);
    c.Rect(25, 17, 27, 25, plus);
    c.Outline(Rgb(16, 18, 22));
    return c;
}

// The pointer takes no arguments, so a parameterised drawing needs a wrapper, as StaminaIcon is
// for Battery.
struct UpgradeArt {
    const char* file;  // file name stem under textures/upgrades/
    Canvas (*draw)();
};

// In the order of the upgrade types.
inline const std::array<UpgradeArt, 5> kUpgrades{{
    {"pichaxe_power", PickaxePowerIcon},
    {"super_pichaxe_power", SuperPickaxePowerIcon},
    {"super_pichaxe_probability", SuperPickaxeProbabilityIcon},
    {"stamina", StaminaIcon},
    {"stamina_recovery", StaminaRecoveryIcon},
}};

}  // namespace pixel_art
