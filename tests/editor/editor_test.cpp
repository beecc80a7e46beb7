// The level editor: its changes and their undo list, its palette, and a headless walk
// through it with the pointer and the keyboard: paint, undo, redo, save, reopen, try the
// level out and come back, and prove it.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/run_game.h"
#include "editor/document.h"
#include "editor/palette.h"
#include "game/block_kinds.h"
#include "gamemode/level_text.h"

namespace fs = std::filesystem;

namespace {

int Cell(int row, int column)
{
    return row * LEVEL_COLUMNS + column;
}

// The cells of the level being edited that hold a kind.
std::set<int> CellsOf(int kind)
{
    std::set<int> cells;
    for (int i = 0; i < LEVEL_CELLS; i++)
        if (editLevel.codes[i] == kind)
            cells.insert(i);
    return cells;
}

// The screen point of a cell's middle: the playfield starts at (8, 8).
std::string At(int row, int column)
{
    return std::to_string(8 + column * 40 + 20) + " " + std::to_string(8 + row * 20 + 10);
}

// The number after "name": in the run's statistics.
int StatsNumber(const std::string& stats, const std::string& name)
{
    const size_t at = stats.find("\"" + name + "\": ");
    return at == std::string::npos ? -999 : std::atoi(stats.c_str() + at + name.size() + 4);
}

std::string StatsText(const std::string& stats, const std::string& name)
{
    const size_t at = stats.find("\"" + name + "\": \"");
    if (at == std::string::npos)
        return "";
    const size_t from = at + name.size() + 5;
    return stats.substr(from, stats.find('"', from) - from);
}

std::vector<int> StatsCells(const std::string& stats)
{
    std::vector<int> cells;
    const size_t at = stats.find("\"cells\": [");
    if (at == std::string::npos)
        return cells;
    std::istringstream in(stats.substr(at + 10));
    for (int code; in >> code;) {
        cells.push_back(code);
        char comma;
        if (!(in >> comma) || comma != ',')
            break;
    }
    return cells;
}

}  // namespace

TEST(EditorDocument, LinesRectanglesFillsAndMirrorsChangeTheCellsTheySay)
{
    NewEditLevel("Tiles.pcx", "Level1.mid");
    PaintLine(Cell(2, 1), Cell(4, 7), BLOCK_PLAIN);  // two rows down over six columns
    EXPECT_EQ(CellsOf(BLOCK_PLAIN), (std::set<int>{Cell(2, 1), Cell(2, 2), Cell(3, 3), Cell(3, 4), Cell(3, 5),
                                                    Cell(4, 6), Cell(4, 7)}));
    ClearLevel();
    PaintRectangle(Cell(6, 4), Cell(5, 2), BLOCK_HARD);
    EXPECT_EQ(CellsOf(BLOCK_HARD).size(), 6u);
    // A fill takes the empty cells joined to the one it starts at, and stops at blocks.
    PaintLine(Cell(0, 0), Cell(0, 11), BLOCK_HARD);
    FillCells(Cell(1, 0), BLOCK_GLASS);
    EXPECT_EQ(CellsOf(BLOCK_GLASS).size(), size_t(LEVEL_CELLS - 12 - 6));
    ClearLevel();
    PaintCell(Cell(0, 0), BLOCK_ARROW_LEFT);
    PaintCell(Cell(0, 1), BLOCK_ARROW_UP);
    MirrorLevel();
    EXPECT_EQ(editLevel.codes[Cell(0, 11)], BLOCK_ARROW_RIGHT);  // an arrow turns with the level
    EXPECT_EQ(editLevel.codes[Cell(0, 10)], BLOCK_ARROW_UP);
    EXPECT_EQ(CellsOf(BLOCK_EMPTY).size(), size_t(LEVEL_CELLS - 2));
}

TEST(EditorDocument, EachStepIsUndoneAndRedoneWholeAndTheModifiedMarkFollows)
{
    NewEditLevel("Tiles.pcx", "Level1.mid");
    EXPECT_FALSE(EditModified());
    BeginEditStep();
    PaintCell(0, BLOCK_PLAIN);
    // A drag: its step is begun once and redrawn as the pointer moves.
    BeginEditStep();
    PaintLine(Cell(5, 0), Cell(5, 3), BLOCK_GEM);
    RestartEditStep();
    PaintLine(Cell(5, 0), Cell(5, 6), BLOCK_GEM);
    EXPECT_EQ(CellsOf(BLOCK_GEM).size(), 7u);
    BeginEditStep();
    PaintCell(0, BLOCK_PLAIN);  // a step that changes nothing is passed over by undo
    EXPECT_TRUE(EditModified());
    ASSERT_TRUE(UndoEdit());
    EXPECT_TRUE(CellsOf(BLOCK_GEM).empty());
    EXPECT_EQ(editLevel.codes[0], BLOCK_PLAIN);
    ASSERT_TRUE(UndoEdit());
    EXPECT_FALSE(EditModified());
    EXPECT_FALSE(UndoEdit());
    ASSERT_TRUE(RedoEdit());
    ASSERT_TRUE(RedoEdit());
    EXPECT_EQ(CellsOf(BLOCK_GEM).size(), 7u);
    EXPECT_FALSE(RedoEdit());
    // A new change drops what could be redone; the list keeps its latest steps.
    UndoEdit();
    BeginEditStep();
    PaintCell(1, BLOCK_HARD);
    EXPECT_FALSE(RedoEdit());
    for (int i = 0; i < MAX_UNDO_STEPS + 50; i++) {
        BeginEditStep();
        PaintCell(i % LEVEL_CELLS, i % 2 ? BLOCK_PLAIN : BLOCK_HARD);
    }
    EXPECT_EQ(UndoSteps(), MAX_UNDO_STEPS);
}

TEST(EditorPalette, OffersEveryKindALevelMayHoldOnceInTheHelpPagesOrder)
{
    std::vector<int> offered;
    int lastGroup = 0;
    for (const PalettePage& page : PalettePages()) {
        ASSERT_FALSE(page.kinds.empty());
        ASSERT_LE(page.kinds.size(), size_t(PAGE_KINDS));
        for (int kind : page.kinds) {
            const int group = blockKinds[kind].group;
            EXPECT_GE(group, lastGroup) << page.name;
            lastGroup = group;
            offered.push_back(kind);
        }
    }
    std::vector<int> levelKinds;
    for (const BlockKind& k : blockKinds)
        if (k.group != GROUP_NONE)
            levelKinds.push_back(k.code);
    EXPECT_EQ(std::set<int>(offered.begin(), offered.end()).size(), offered.size());
    EXPECT_EQ(std::set<int>(offered.begin(), offered.end()), std::set<int>(levelKinds.begin(), levelKinds.end()));
    for (int gameOnly : {0, 99, 20, 19, 22, 23, 24, 93, 94, 120, 143})
        EXPECT_EQ(std::count(offered.begin(), offered.end(), gameOnly), 0) << gameOnly;
}

// The panel names the cell the keyboard's cursor has moved to, as it names the one the
// pointer is on, though the pointer rests over another cell.
TEST(EditorWalk, TheCellTheKeyboardMovedToIsNamed)
{
    const struct {
        const char* what;
        std::string script;  // after a red block painted in the first cell
    } cases[] = {
        {"the pointer on it", "700 pointer " + At(0, 0) + "\n"},
        {"the cursor moved to it", "700 tap RIGHT\n900 tap LEFT\n"},
        {"the pointer left elsewhere", ""},
    };
    std::string names[3];
    for (int i = 0; i < 3; i++) {
        const GameRun run = RunGame("500 tap SPACE\n" + cases[i].script, 1500, {"--edit", "--screenshot", "@shot.png"});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_file(&image, run.Path("shot.png").c_str())) << cases[i].what;
        image.format = PNG_FORMAT_GRAY;
        std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
        ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
        // The line of the panel that names a kind or a cell.
        for (int y = 228; y < 244; y++)
            names[i].append(reinterpret_cast<const char*>(&pixels[size_t(y) * image.width + 505]), 120);
        fs::remove_all(run.dir);
    }
    EXPECT_EQ(names[1], names[0]);
    EXPECT_NE(names[2], names[0]);
}

TEST(EditorWalk, PaintUndoRedoSaveReopenTryOutAndProve)
{
    const fs::path dir = fs::temp_directory_path() / "taltrix-editor-walk";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string file = (dir / "walk.txt").string();
    std::string script =
        // A drag with the left button paints a line of the chosen kind (plain red).
        "500 pointer " + At(5, 2) + "\n600 button 0 down\n700 pointer " + At(5, 8) + "\n800 button 0 up\n"
        // Undo, then redo it.
        "1000 key LCONTROL down\n1050 tap Z\n1200 key LCONTROL up\n"
        "1400 key LCONTROL down\n1450 tap Y\n1600 key LCONTROL up\n"
        // The keyboard alone: two rows down, the next kind, Space paints; a right-button
        // drag with Shift erases a rectangle.
        "1800 tap DOWN\n1900 tap DOWN\n2000 tap TAB\n2100 tap SPACE\n"
        "2200 key LSHIFT down\n2250 pointer " + At(5, 2) + "\n2300 button 1 down\n2400 pointer " + At(5, 3) +
        "\n2500 button 1 up\n2550 key LSHIFT up\n"
        // Save to the file named on the command line, then open it again.
        "2800 key LCONTROL down\n2850 tap S\n3000 key LCONTROL up\n"
        "3200 key LCONTROL down\n3250 tap O\n3400 key LCONTROL up\n3600 text walk.txt\n4000 tap RETURN\n"
        // Try it out; Escape and Yes in the game bring the editor back.
        "4500 tap F5\n8000 tap ESCAPE\n8500 tap Y\n"
        // Prove it; Space closes the outcome.
        "11000 tap F6\n40000 tap SPACE\n"
        // Save as another name: what is typed replaces the name offered, and gets its ending.
        "40500 key LCONTROL down\n40550 key LSHIFT down\n40600 tap S\n40650 key LSHIFT up\n40700 key LCONTROL up\n"
        "41000 text other\n41500 tap RETURN\n";
    const GameRun run = RunGame(script, 42000, {"--edit", file, "--stats", "@stats.json", "--event-log", "@events.txt"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string stats = run.Read("stats.json");
    EXPECT_EQ(StatsNumber(stats, "mode"), 4) << stats;  // the editor again
    EXPECT_EQ(StatsNumber(stats, "overlay"), -1) << stats;
    EXPECT_GT(StatsNumber(stats, "gameFrames"), 100) << stats;  // the try-out was played
    EXPECT_EQ(StatsText(stats, "file"), (dir / "other.txt").string());
    EXPECT_EQ(StatsNumber(stats, "modified"), 0);
    EXPECT_EQ(StatsNumber(stats, "undo"), 0);  // a level opened afresh
    const std::string proof = StatsText(stats, "proof");
    EXPECT_EQ(proof.rfind("Cleared in ", 0), 0u) << stats;

    // What was saved: the line less its first two cells, and the next kind two rows down.
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LevelFile saved;
    LevelTextError error;
    ASSERT_TRUE(LevelFromText(text, saved, error)) << error.line << ":" << error.column << ": " << error.what;
    std::set<int> plain, orange;
    for (int i = 0; i < LEVEL_CELLS; i++) {
        if (saved.codes[i] == BLOCK_PLAIN)
            plain.insert(i);
        if (saved.codes[i] == BLOCK_PLAIN + 1)
            orange.insert(i);
    }
    EXPECT_EQ(plain, (std::set<int>{Cell(5, 4), Cell(5, 5), Cell(5, 6), Cell(5, 7), Cell(5, 8)}));
    EXPECT_EQ(orange, std::set<int>{Cell(7, 8)});
    const std::vector<int> cells = StatsCells(stats);
    ASSERT_EQ(cells.size(), size_t(LEVEL_CELLS));
    EXPECT_TRUE(std::equal(cells.begin(), cells.end(), saved.codes));
    std::ifstream other(dir / "other.txt");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(other)), std::istreambuf_iterator<char>()), text);
    fs::remove_all(dir);
    fs::remove_all(run.dir);
}
