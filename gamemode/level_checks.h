// What can be told of a level before it is played: whether it has blocks to clear, whether
// a ball can reach them, and the traps known to keep a level from being cleared.
#pragma once

#include <string>
#include <vector>

#include "gamemode/level_file.h"

// The bottom rows of the field, left to the pad.
constexpr int PAD_ROWS = 3;

struct LevelCheck {
    int counted = 0;                  // blocks that must be broken to clear the level
    std::vector<int> walledIn;        // counted cells no ball can get to past indestructible blocks
    std::vector<int> gameOnly;        // cells of kinds only the game itself makes, or of no kind
    std::vector<int> crowdingPad;     // blocks in the rows left to the pad
    bool twoStageWithBlasts = false;  // two-stage blocks beside arrows or the fire ball
};

// Looks the level over. A ball gets to every cell that can be reached from the open rows
// above the pad, one neighbouring cell at a time, past anything but indestructible blocks.
LevelCheck CheckLevel(const LevelFile& level);
// The warnings a level's check gives, one sentence each.
std::vector<std::string> LevelWarnings(const LevelCheck& check);
// "row R, column C" of a cell, both from 1.
std::string CellName(int cell);
