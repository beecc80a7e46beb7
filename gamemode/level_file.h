// The level file: the names of a level's background picture and song, and the block code of
// every cell of the field. The game reads it, the level editor and the converter write it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

enum {
    LEVEL_NAME_BYTES = 256,                  // each name field, NUL-terminated within it
    LEVEL_CELLS = 240,                       // 20 rows of 12 cells
    LEVEL_ROWS = 20,
    LEVEL_COLUMNS = 12,
    LEVEL_FILE_BYTES = 2 * LEVEL_NAME_BYTES + 2 * LEVEL_CELLS,
    BACKGROUND_PATH_BYTES = 256,             // "Backs\\User\\" + name + NUL must fit
    SONG_PATH_BYTES = 512,                   // "Midi\\" + name + NUL must fit
};

// Every byte the game reads of a level file, as the file holds them: each name field whole,
// bytes after its NUL included.
struct LevelFile {
    char background[LEVEL_NAME_BYTES];  // a PCX picture in "Backs\\" or "Backs\\User\\"
    char song[LEVEL_NAME_BYTES];        // a MIDI song in "Midi\\", or empty for none
    uint16_t codes[LEVEL_CELLS];        // block kind of each cell, row by row
};

// Which name of a level the game refuses, and why.
enum LevelField { LEVEL_FIELD_NONE, LEVEL_FIELD_BACKGROUND, LEVEL_FIELD_SONG };
struct LevelFault {
    LevelField field = LEVEL_FIELD_NONE;
    const char* why = "";
};

// Takes the first LEVEL_FILE_BYTES of a level file as they are, checking nothing.
void DecodeLevelFile(const uint8_t* data, LevelFile& out);
// Whether the game can play the level: each name ends within its field and is a plain file
// name that fits its path; the song's may be empty, for a level played in silence.
LevelFault CheckLevelFile(const LevelFile& level);
// Decodes and checks a level file; refuses a short file and any level CheckLevelFile faults.
bool ParseLevelFile(const uint8_t* data, size_t size, LevelFile& out);
// The file's bytes: each name field whole, codes little-endian.
std::vector<uint8_t> EncodeLevelFile(const LevelFile& level);
// A bare file name: no folder separators, no "..", no drive, at most maxLength characters.
bool IsPlainFileName(const char* name, size_t maxLength);
