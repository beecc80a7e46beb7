// The level being edited: its cells, names and file, the steps that can be undone and
// redone, and the ways a change is made (a cell, a line, a rectangle, a fill, a mirror, a
// clear). The editor begins a step before each thing the player does, so that a drag that
// paints many cells is undone at once.
#pragma once

#include <cstdint>
#include <string>

#include "gamemode/level_file.h"

enum { MAX_UNDO_STEPS = 1000 };

extern LevelFile editLevel;      // the level as it stands
extern std::string editPath;     // the file it was opened from or saved to; "" for a new one

// A new level with no blocks, the given background and song, not yet saved anywhere.
void NewEditLevel(const char* background, const char* song);
// Opens a level file or text level; false with an error, the level being edited kept.
bool OpenEditLevel(const std::string& path, std::string& error);
// Saves the level, as text when the name ends in .txt, else as a level file; it becomes
// the file of the level. False with an error.
bool SaveEditLevel(const std::string& path, std::string& error);
// Whether the level differs from what was opened or last saved.
bool EditModified();

// Remembers the level as it stands as the step the next undo returns to; the steps that
// could be redone are dropped.
void BeginEditStep();
// Takes back the last step, or puts back the last one taken back; false when there is none.
bool UndoEdit();
bool RedoEdit();
int UndoSteps();
int RedoSteps();
// Puts the level back as it was at the last BeginEditStep, keeping that step: a drag
// redraws its line or rectangle from there as the pointer moves.
void RestartEditStep();

// The changes, made to the level as it stands. Cells are numbered row by row from 0.
void PaintCell(int cell, int kind);
void PaintLine(int from, int to, int kind);       // the cells of a straight line, both ends in
void PaintRectangle(int corner, int opposite, int kind);  // a filled rectangle
void FillCells(int cell, int kind);               // the cells joined to this one that hold its kind
void MirrorLevel();                               // left to right, arrows turned with it
void ClearLevel();                                // every cell empty
void SetEditBackground(const char* name);
void SetEditSong(const char* name);
