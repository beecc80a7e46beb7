// Looking a level over before it is played.
#include "gamemode/level_checks.h"

#include "game/block_kinds.h"

namespace {

// The cells a ball can get to, from the bottom row up.
std::vector<bool> Reachable(const LevelFile& level)
{
    // Every cell starts unseen; only the walk below marks one reachable.
    std::vector<bool> seen(LEVEL_CELLS, false);
    std::vector<int> todo;
    // The walk starts from each cell of the bottom row, the row nearest the pad: with 20 rows of
    // 12 these are cells 228 to 239.
    for (int c = 0; c < LEVEL_COLUMNS; c++)
        todo.push_back((LEVEL_ROWS - 1) * LEVEL_COLUMNS + c);
    // A depth-first flood on an explicit stack. A cell can be pushed more than once, and the seen
    // check on popping visits it only once. Hard blocks are never marked and stop the flood; a
    // hard cell in the bottom row is simply skipped.
    while (!todo.empty()) {
        const int cell = todo.back();
        todo.pop_back();
        if (seen[size_t(cell)] || level.codes[cell] == BLOCK_HARD)
            continue;
        seen[size_t(cell)] = true;
        // The bounds checks keep a step off the field, so column 0 never wraps to the last cell of
        // the row above.
        const int row = cell / LEVEL_COLUMNS, column = cell % LEVEL_COLUMNS;
        if (row > 0)
            todo.push_back(cell - LEVEL_COLUMNS);
        if (row < LEVEL_ROWS - 1)
            todo.push_back(cell + LEVEL_COLUMNS);
        if (column > 0)
            todo.push_back(cell - 1);
        if (column < LEVEL_COLUMNS - 1)
            todo.push_back(cell + 1);
    }
    return seen;
}

// The list must not be empty, since front() is read unchecked; LevelWarnings calls it only for a
// non-empty list. Three cells starting at cell 1 give "row 1, column 2 and 2 more".
std::string Cells(const std::vector<int>& cells)
{
    std::string text = CellName(cells.front());
    if (cells.size() > 1)
        text += " and " + std::to_string(cells.size() - 1) + " more";
    return text;
}

}  // namespace

std::string CellName(int cell)
{
    // Cell 13 gives row 13 / 12 + 1 = 2 and column 13 % 12 + 1 = 2.
    return "row " + std::to_string(cell / LEVEL_COLUMNS + 1) + ", column " + std::to_string(cell % LEVEL_COLUMNS + 1);
}

LevelCheck CheckLevel(const LevelFile& level)
{
    LevelCheck check;
    const std::vector<bool> reachable = Reachable(level);
    bool twoStage = false, blasts = false;
    for (int cell = 0; cell < LEVEL_CELLS; cell++) {
        const int code = level.codes[cell];
        const BlockKind* kind = FindBlockKind(code);
        // A code FindBlockKind does not know, or a non-empty kind of group GROUP_NONE.
        if (!kind || (code != BLOCK_EMPTY && kind->group == GROUP_NONE))
            check.gameOnly.push_back(cell);
        // Cells from (20 - 3) * 12 = 204 up, the last three rows.
        if (code != BLOCK_EMPTY && cell >= (LEVEL_ROWS - PAD_ROWS) * LEVEL_COLUMNS)
            check.crowdingPad.push_back(cell);
        // Only counted kinds matter to clearing, so only they can be walled in.
        if (kind && kind->counted) {
            check.counted++;
            if (!reachable[size_t(cell)])
                check.walledIn.push_back(cell);
        }
        // Both flags gather over the whole field, so the two kinds need not be neighbours to raise
        // the warning.
        twoStage = twoStage || code == BLOCK_TWO_STAGE;
        blasts = blasts || IsArrowKind(code) || code == BLOCK_TALTRIX;
    }
    check.twoStageWithBlasts = twoStage && blasts;
    return check;
}

std::vector<std::string> LevelWarnings(const LevelCheck& check)
{
    std::vector<std::string> warnings;
    if (check.counted == 0)
        warnings.push_back("There are no blocks to clear.");
    if (!check.walledIn.empty())
        warnings.push_back("No ball can reach " + Cells(check.walledIn) + ".");
    if (check.twoStageWithBlasts)
        warnings.push_back("Two-stage blocks with arrows or the fire ball: a blast can leave one that never counts.");
    if (!check.gameOnly.empty())
        warnings.push_back("Only the game makes the block at " + Cells(check.gameOnly) + ".");
    if (!check.crowdingPad.empty())
        warnings.push_back("Blocks in the bottom rows crowd the pad: " + Cells(check.crowdingPad) + ".");
    return warnings;
}
