// The generated data read back through the game's own readers, once per test program.
#pragma once

#include <cstdint>
#include <string>

#include "gfx/spritefile.h"

// The data directory the tests read.
inline const std::string kData = TALTRIX_DATA;

// "GFonts.qsl", "ZQGame.qsl" or "ZQMenu.qsl", read on first use.
const Q2SL_file& Loaded(const char* name);
// Sprite type t of a loaded sprite file (an empty type, after a failure, when it has none).
const Q2SL_spriteType& Type(const char* file, int t);
// Font f of GFonts.qsl.
const Q2SL_font& Font(int f);
// A frame's width as drawn (without the padding to a multiple of 8).
inline int W(const Q2SL_buffer* b) { return b->PictureWidth(); }

// Calls check(frame, anim, frame index) for every frame of a type.
template <typename Check>
void EachFrame(const Q2SL_spriteType& t, Check check)
{
    for (int a = 0; a < t.numAnims; a++)
        for (int f = 0; f < t.numFrames[a]; f++) check(*t.Frame(a, f), a, f);
}

// The game palette's colours as 8-bit components.
struct Rgb8 {
    int r = 0, g = 0, b = 0;
};
const Rgb8* GameColours();
