// The levels a game goes through: the game's own thirty, a folder of the player's own
// (`taltrix --levels DIR`), or the one level the editor is trying out. A level is a level
// file (.lvl) or a text level (.txt), wherever it is read.
#pragma once

#include <string>

#include "gamemode/level_file.h"

// Reads a level from a real path, .lvl or .txt by its name. False with an error that names
// the file (and the line and column of a fault in a text level). With forPlay, a level
// whose names the game refuses is refused too; without it, any level is taken as it is.
bool ReadLevelPath(const std::string& path, LevelFile& out, std::string& error, bool forPlay = true);
// Writes a level to a real path, as text when the name ends in .txt, else as a level file;
// the old file is replaced only once the new one is whole.
bool WriteLevelPath(const std::string& path, const LevelFile& level, std::string& error);
// `taltrix --convert IN OUT`: 0 when converted, 1 after printing why not.
int ConvertLevel(const std::string& in, const std::string& out);

// Takes a folder of 1 to NUM_LEVELS levels as this run's set, its levels in the natural order of
// their names; its own backgrounds, in its "Backs" folder, are found as "Backs\\User\\"
// ones. False with an error.
bool OpenLevelSet(const std::string& dir, std::string& error);

// The one level the editor tries out becomes the set, until UseOwnLevels.
void TryOutLevel(const LevelFile& level);
void UseOwnLevels();

// How many levels the set has, and the index of its last.
int LevelCount();
int LastLevel();
// Whether the editor's level is being tried out.
bool TryingOutLevel();
// The set's file of that name in the user directory: the name itself for the game's own
// levels, else one in the set's own folder, so that every set has its own high scores and
// saved games.
std::string LevelSetFile(const char* name);
// The set's name as saved games record it: "" for the game's own levels.
const std::string& LevelSetKey();
// A folder set's levels, all their bytes in play order, as a hash from 0 to INT32_MAX: one
// level changed, added or moved gives another, whatever the folder or the levels' form.
uint32_t LevelSetDigest();

// Reads level `level` (0-based) of the set. False with an error naming it.
bool ReadSetLevel(int level, LevelFile& out, std::string& error);
// How a message names level `level` of the set ("Levels\\3.lvl", "castle/3.txt").
std::string SetLevelName(int level);
