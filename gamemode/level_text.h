// Levels as text a person can read and write: a header naming the background and the song,
// then the field as 20 rows of 12 cells, each cell the two characters of its block kind.
//
//     # comments run from '#' to the end of the line; blank lines do not count
//     background Stars.pcx
//     song Level1.mid
//     .. .. p0 p0 p0 p0 p0 p0 p0 p0 .. ..      (20 such rows; spaces between cells optional)
//     cell 3 7 65535                          (a code no block kind has, see below)
//
// A text level keeps every byte the game reads of a level file. A name is written bare
// when it is plain printable characters; otherwise, and when its field holds bytes after
// its terminating NUL, it is written in double quotes with \\, \" and \xHH escapes, up to
// the field's last byte that is not NUL, so that a name of all 256 bytes with no NUL, or
// one followed by stray bytes, comes back exactly. A cell whose code is no block kind is
// written "!!" in its row, and a "cell ROW COLUMN CODE" line after the rows gives its code.
#pragma once

#include <string>
#include <string_view>

#include "gamemode/level_file.h"

// Where a text level is wrong, 1-based, and what is wrong there.
struct LevelTextError {
    int line = 0, column = 0;
    std::string what;
};

// Where the names were found, so that a name the game refuses can be pointed at.
struct LevelTextPlaces {
    int backgroundLine = 0, backgroundColumn = 0;
    int songLine = 0, songColumn = 0;
};

// Reads a text level. False with the first error; out is then unchanged.
bool LevelFromText(std::string_view text, LevelFile& out, LevelTextError& error,
                   LevelTextPlaces* places = nullptr);
// Writes a level as text, with a short key of the kinds it uses as comments.
std::string LevelToText(const LevelFile& level);
