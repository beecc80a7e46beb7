// The three fonts of GFonts.qsl.
#pragma once

#include <string>
#include <vector>

#include "tools/datagen/art/art.h"

// The rows of a font's glyphs, counted from the top: their height (the font's line height),
// the baseline, and the first and last rows a capital's and a descender's pixels reach.
struct FontRows {
    int height = 0;
    int baseline = 0;
    int capTop = 0;
    int bottom = 0;
};

// The fonts, drawn once per run.
const std::vector<FontArt>& DrawFonts();
// The width of a line of text in font f, as the game measures it: its glyphs side by side.
int TextWidth(int font, const std::string& text);
// False when a face could not be loaded and the fonts came out empty.
bool FontsComplete(const std::vector<FontArt>& fonts);
// The rows of font f, for pictures that frame text printed in it.
FontRows FontRowsOf(int font);
