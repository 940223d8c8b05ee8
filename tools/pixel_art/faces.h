/*
 * Face paints what the moods share, which is skin with grain, then hair and fringe, and a switch
 * then lays that mood's eyes, mouth and extras on top. Mood also alters the shared part, through a
 * redder skin for Angry and bright hair for PowerMode. kFaces pairs each mood with a file stem.
 */
#pragma once
// The character's five faces, 16×16: the same head, eyes and mouth drawn for each mood.
#include "tools/pixel_art/canvas.h"

namespace pixel_art {

enum class Mood { Idle, Angry, Happy, Tired, PowerMode };

struct FaceArt {
    Mood mood;
    const char* file;
};

// Each entry carries its mood, so the list does not depend on the order of the enum.
inline constexpr FaceArt kFaces[] = {
    {Mood::Idle, "face_idle"},   {Mood::Angry, "face_angry"},         {Mood::Happy, "face_happy"},
    {Mood::Tired, "face_tired"}, {Mood::PowerMode, "face_powermode"},
};

inline Canvas Face(Mood mood) {
    constexpr Colour kSkin = Rgb(244, 194, 148);
    constexpr Colour kHair = Rgb(92, 58, 34);
    constexpr Colour kEye = Rgb(34, 30, 40);
    constexpr Colour kMouth = Rgb(150, 52, 52);
    constexpr Colour kWhite = Rgb(250, 250, 250);
    Canvas c(16, 16);
    // A quarter of the way to red: (244, 194, 148) becomes (241, 168, 129).
    const Colour skin = mood == Mood::Angry ? Mix(kSkin, Rgb(230, 90, 70), 0.25f) : kSkin;
    c.Fill(skin);
    // A little grain so the flat skin reads as painted.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            c.Set(x, y, Shade(c.Get(x, y), (Noise(x, y, 7u) - 0.5f) * 0.06f));
    const Colour hair = mood == Mood::PowerMode ? Rgb(255, 170, 40) : kHair;
    // Hair follows the grain, so it stays a flat colour.
    c.Rect(0, 0, 15, 2, hair);
    for (int x = 0; x < 16; x += 3) c.Set(x, 3, hair);
    // Yellow tips go to x = 1, 5, 9 and 13; at x = 9 the tip replaces a strand of the fringe.
    if (mood == Mood::PowerMode)
        for (int x = 1; x < 16; x += 4) c.Set(x, 3, Rgb(255, 230, 90));

    switch (mood) {
        case Mood::Idle:
            c.Rect(4, 6, 5, 7, kEye);
            c.Rect(10, 6, 11, 7, kEye);
            c.Line(5, 11, 10, 11, kMouth);
            // The mouth corners sit one row above the line, and since y runs downwards this reads
            // as a slight smile.
            c.Set(4, 10, kMouth);
            c.Set(11, 10, kMouth);
            break;
        case Mood::Angry:
            c.Line(3, 4, 6, 5, kEye);  // brows down towards the nose
            c.Line(9, 5, 12, 4, kEye);
            c.Rect(4, 6, 5, 7, kEye);
            c.Rect(10, 6, 11, 7, kEye);
            c.Line(5, 12, 10, 12, kMouth);
            // Here the corners drop a row below the line, which turns the mouth down.
            c.Set(4, 13, kMouth);
            c.Set(11, 13, kMouth);
            c.Set(5, 11, kMouth);
            c.Set(10, 11, kMouth);
            break;
        case Mood::Happy:
            // Eyes shut in arcs, a wide open smile.
            c.Set(3, 7, kEye), c.Set(4, 6, kEye), c.Set(5, 6, kEye), c.Set(6, 7, kEye);
            c.Set(9, 7, kEye), c.Set(10, 6, kEye), c.Set(11, 6, kEye), c.Set(12, 7, kEye);
            c.Rect(4, 10, 11, 11, kMouth);
            c.Rect(5, 12, 10, 12, kMouth);
            // The teeth overwrite the top row of the open mouth, so they must follow it.
            c.Rect(5, 10, 10, 10, kWhite);
            c.Set(3, 9, Rgb(240, 140, 130));
            c.Set(12, 9, Rgb(240, 140, 130));
            break;
        case Mood::Tired:
            // Half-shut eyes with bags, a wavering mouth, a drop of sweat.
            c.Line(3, 7, 6, 7, kEye);
            c.Line(9, 7, 12, 7, kEye);
            // The bags are shaded from the mood's own skin colour.
            c.Line(4, 8, 5, 8, Shade(skin, -0.2f));
            c.Line(10, 8, 11, 8, Shade(skin, -0.2f));
            // Odd x lands on row 12 and even x on row 11, giving a zigzag.
            for (int x = 5; x <= 10; ++x) c.Set(x, 11 + (x % 2), kMouth);
            c.Rect(13, 4, 13, 6, Rgb(120, 190, 250));
            c.Set(13, 7, Rgb(180, 220, 255));
            break;
        case Mood::PowerMode:
            // Glowing eyes and a set grin.
            c.Rect(3, 6, 6, 7, Rgb(255, 220, 60));
            c.Rect(9, 6, 12, 7, Rgb(255, 220, 60));
            // A paler core over the middle of each glowing eye leaves one yellow column on either
            // side.
            c.Rect(4, 6, 5, 7, Rgb(255, 255, 210));
            c.Rect(10, 6, 11, 7, Rgb(255, 255, 210));
            c.Rect(4, 10, 11, 12, kMouth);
            // White covers only the middle of three rows, leaving a red lip above and below.
            c.Rect(4, 11, 11, 11, kWhite);
            break;
    }
    return c;
}

}  // namespace pixel_art
