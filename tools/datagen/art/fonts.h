// The three fonts of GFonts.qsl.
#pragma once

#include <string>
#include <vector>

#include "tools/datagen/art/art.h"

// The rows of a font's glyphs: their height (the font's line height) and the row of the
// baseline, counted from the top.
struct FontRows {
    int height = 0;
    int baseline = 0;
};

// The fonts, drawn once per run.
const std::vector<FontArt>& DrawFonts();
// The width of a line of text in font f, as the game measures it: its glyphs side by side.
int TextWidth(int font, const std::string& text);
// False when a face could not be loaded and the fonts came out empty.
bool FontsComplete(const std::vector<FontArt>& fonts);
// The rows of font f, for pictures that frame text printed in it.
FontRows FontRowsOf(int font);
