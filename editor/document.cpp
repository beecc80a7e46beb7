// The level being edited and its undo list.
#include "editor/document.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "game/block_kinds.h"
#include "gamemode/level_set.h"

// editPath is empty for a level that was never opened or saved. SaveEditorLevel then asks for a
// name.
LevelFile editLevel{};
std::string editPath;

namespace {

LevelFile savedLevel{};             // the level as it was opened or last saved
std::vector<LevelFile> undoSteps;   // oldest first
std::vector<LevelFile> redoSteps;   // the last one taken back last

// Levels are compared byte for byte. This is why SetName zeroes a whole field before writing a
// name.
bool Same(const LevelFile& a, const LevelFile& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Names longer than the field are cut so that a terminator still fits. The bytes after it stay
// zero.
void SetName(char* field, const char* name)
{
    std::memset(field, 0, LEVEL_NAME_BYTES);
    std::snprintf(field, LEVEL_NAME_BYTES, "%s", name);
}

// Cells are numbered row by row: cell = row * LEVEL_COLUMNS + column.
int Row(int cell)
{
    return cell / LEVEL_COLUMNS;
}

int Column(int cell)
{
    return cell % LEVEL_COLUMNS;
}

// The kind an arrow shows in a mirror: left and right swap, up and down stay.
uint16_t Mirrored(uint16_t kind)
{
    if (kind == BLOCK_ARROW_LEFT)
        return BLOCK_ARROW_RIGHT;
    if (kind == BLOCK_ARROW_RIGHT)
        return BLOCK_ARROW_LEFT;
    return kind;
}

// The saved copy equals the edited one, so EditModified reports no change. Undo and redo are
// emptied.
void Reset(const LevelFile& level)
{
    editLevel = savedLevel = level;
    undoSteps.clear();
    redoSteps.clear();
}

}  // namespace

void NewEditLevel(const char* background, const char* song)
{
    LevelFile level{};
    SetName(level.background, background);
    SetName(level.song, song);
    Reset(level);
    editPath.clear();
}

bool OpenEditLevel(const std::string& path, std::string& error)
{
    LevelFile level;
    if (!ReadLevelPath(path, level, error, false))
        return false;
    Reset(level);
    editPath = path;
    return true;
}

bool SaveEditLevel(const std::string& path, std::string& error)
{
    if (!WriteLevelPath(path, editLevel, error))
        return false;
    savedLevel = editLevel;
    editPath = path;
    return true;
}

bool EditModified()
{
    return !Same(editLevel, savedLevel);
}

// Call this before a change. It keeps a snapshot, drops the oldest one at MAX_UNDO_STEPS, and a
// new change clears redo.
void BeginEditStep()
{
    if (undoSteps.size() == size_t(MAX_UNDO_STEPS))
        undoSteps.erase(undoSteps.begin());
    undoSteps.push_back(editLevel);
    redoSteps.clear();
}

bool UndoEdit()
{
    // A step that changed nothing (a click on a cell that already held the kind) is
    // passed over, so that each undo shows a change.
    while (!undoSteps.empty()) {
        const LevelFile before = undoSteps.back();
        undoSteps.pop_back();
        if (Same(before, editLevel))
            continue;
        redoSteps.push_back(editLevel);
        editLevel = before;
        return true;
    }
    return false;
}

bool RedoEdit()
{
    if (redoSteps.empty())
        return false;
    undoSteps.push_back(editLevel);
    editLevel = redoSteps.back();
    redoSteps.pop_back();
    return true;
}

int UndoSteps()
{
    return int(undoSteps.size());
}

int RedoSteps()
{
    return int(redoSteps.size());
}

// Puts the level back to the last snapshot without removing it, so a change can be redone from the
// same start as one undo step.
void RestartEditStep()
{
    if (!undoSteps.empty())
        editLevel = undoSteps.back();
}

// Cells outside the level are ignored.
void PaintCell(int cell, int kind)
{
    if (cell >= 0 && cell < LEVEL_CELLS)
        editLevel.codes[cell] = uint16_t(kind);
}

// From (0,0) to (3,1), the cells painted are (0,0), (1,0), (2,1) and (3,1).
void PaintLine(int from, int to, int kind)
{
    // Bresenham's line between the two cells' centres, in cell steps.
    int x = Column(from), y = Row(from);
    const int x1 = Column(to), y1 = Row(to);
    const int dx = std::abs(x1 - x), dy = -std::abs(y1 - y);
    const int sx = x < x1 ? 1 : -1, sy = y < y1 ? 1 : -1;
    for (int err = dx + dy;;) {
        PaintCell(y * LEVEL_COLUMNS + x, kind);
        if (x == x1 && y == y1)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// The rectangle is filled, edges included, and the two corners can be given in any order.
void PaintRectangle(int corner, int opposite, int kind)
{
    for (int r = std::min(Row(corner), Row(opposite)); r <= std::max(Row(corner), Row(opposite)); r++)
        for (int c = std::min(Column(corner), Column(opposite)); c <= std::max(Column(corner), Column(opposite)); c++)
            PaintCell(r * LEVEL_COLUMNS + c, kind);
}

// Fills the four-way connected area of the kind found at the cell. Returning when the kind is
// already there is needed: a painted cell would still match the old kind, and the fill would never
// end.
void FillCells(int cell, int kind)
{
    if (cell < 0 || cell >= LEVEL_CELLS || editLevel.codes[cell] == kind)
        return;
    const uint16_t old = editLevel.codes[cell];
    std::vector<int> todo = {cell};
    while (!todo.empty()) {
        const int c = todo.back();
        todo.pop_back();
        if (editLevel.codes[c] != old)
            continue;
        editLevel.codes[c] = uint16_t(kind);
        if (Row(c) > 0)
            todo.push_back(c - LEVEL_COLUMNS);
        if (Row(c) < LEVEL_ROWS - 1)
            todo.push_back(c + LEVEL_COLUMNS);
        if (Column(c) > 0)
            todo.push_back(c - 1);
        if (Column(c) < LEVEL_COLUMNS - 1)
            todo.push_back(c + 1);
    }
}

// Each row is reversed and its left and right arrows are swapped. Doing it twice restores the
// level.
void MirrorLevel()
{
    for (int r = 0; r < LEVEL_ROWS; r++) {
        uint16_t* row = editLevel.codes + r * LEVEL_COLUMNS;
        std::reverse(row, row + LEVEL_COLUMNS);
        for (int c = 0; c < LEVEL_COLUMNS; c++)
            row[c] = Mirrored(row[c]);
    }
}

// Only the cells are emptied; the background and song stay.
void ClearLevel()
{
    std::fill(std::begin(editLevel.codes), std::end(editLevel.codes), uint16_t(BLOCK_EMPTY));
}

void SetEditBackground(const char* name)
{
    SetName(editLevel.background, name);
}

void SetEditSong(const char* name)
{
    SetName(editLevel.song, name);
}
