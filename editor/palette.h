// The editor's palette: every kind a level may be given, group by group in the order the
// help pages present them, a group with more kinds than a page holds spread over pages.
// The kinds only the game itself makes (the empty cell, the explosion, the looks a block
// passes through as it breaks) are in no group and not offered.
#pragma once

#include <string>
#include <vector>

constexpr int PALETTE_COLUMNS = 3;
constexpr int PALETTE_ROWS = 8;
constexpr int PAGE_KINDS = PALETTE_COLUMNS * PALETTE_ROWS;

struct PalettePage {
    std::string name;        // the group's name, with "1/3" and so on when it has pages
    std::vector<int> kinds;  // at most PAGE_KINDS, in code order
};

const std::vector<PalettePage>& PalettePages();
// The page and the place on it of a kind; false for a kind the palette does not offer.
bool FindInPalette(int kind, int& page, int& place);
