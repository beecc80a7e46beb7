// The look over a level before it is played, and the thirty level files the build makes
// from the levels' text: each one loads, names a background and a song that exist, can be
// cleared, and together they bring in every kind of block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "game/block_kinds.h"
#include "game/world.h"
#include "gamemode/level_checks.h"
#include "gamemode/level_file.h"

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Whether the data folder holds the file, its folder and name matched in any letter case.
bool DataFileExists(const std::string& folder, const std::string& name)
{
    for (const auto& dir : fs::directory_iterator(TALTRIX_DATA)) {
        if (!dir.is_directory() || Lower(dir.path().filename().string()) != Lower(folder))
            continue;
        for (const auto& file : fs::directory_iterator(dir.path()))
            if (Lower(file.path().filename().string()) == Lower(name))
                return true;
    }
    return false;
}

LevelFile ReadLevel(int n)
{
    const fs::path path = fs::path(TALTRIX_DATA) / "Levels" / (std::to_string(n) + ".lvl");
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LevelFile level{};
    EXPECT_TRUE(ParseLevelFile(bytes.data(), bytes.size(), level)) << path;
    return level;
}

}  // namespace

TEST(LevelCheck, FindsWhatKeepsALevelFromBeingCleared)
{
    // A plain block boxed in by indestructible ones, a two-stage block and an arrow, a
    // vanishing look that only the game makes, and a block in the pad's rows.
    LevelFile level{};
    auto put = [&](int row, int column, int kind) { level.codes[row * GRID_COLUMNS + column] = uint16_t(kind); };
    for (int c = 0; c < 3; c++) {
        put(0, c, 1);
        put(2, c, 1);
    }
    put(1, 0, 1);
    put(1, 2, 1);
    put(1, 1, 3);   // walled in
    put(5, 5, 2);   // two-stage
    put(5, 6, 98);  // an arrow
    put(6, 0, 120);
    put(18, 4, 3);
    const LevelCheck check = CheckLevel(level);
    EXPECT_EQ(check.counted, 5);  // the plain blocks, the two-stage one, the arrow, the vanishing look
    EXPECT_EQ(check.walledIn, std::vector<int>{13});
    EXPECT_TRUE(check.twoStageWithBlasts);
    EXPECT_EQ(check.gameOnly, std::vector<int>{72});
    EXPECT_EQ(check.crowdingPad, std::vector<int>{220});
    const std::vector<std::string> warnings = LevelWarnings(check);
    ASSERT_EQ(warnings.size(), 4u);
    EXPECT_EQ(warnings[0], "No ball can reach row 2, column 2.");

    level.codes[13] = level.codes[220] = 0;
    for (int cell : {65, 66, 72})
        level.codes[cell] = 0;
    EXPECT_EQ(LevelWarnings(CheckLevel(level)), std::vector<std::string>{"There are no blocks to clear."});
}

TEST(LevelData, EveryLevelLoadsAndCanBeCleared)
{
    for (int n = 1; n <= NUM_LEVELS; n++) {
        SCOPED_TRACE("level " + std::to_string(n));
        const LevelFile level = ReadLevel(n);
        EXPECT_TRUE(DataFileExists("Backs", level.background)) << level.background;
        EXPECT_TRUE(DataFileExists("Midi", level.song)) << level.song;
        // Blocks to clear, every one of them within a ball's reach, no kind that only the
        // game makes, the pad's rows left free, and no two-stage block a blast could strand.
        const LevelCheck check = CheckLevel(level);
        EXPECT_GT(check.counted, 0);
        for (const std::string& warning : LevelWarnings(check))
            ADD_FAILURE() << warning;
    }
}

TEST(LevelData, TheLevelsBringInEveryKindOfBlock)
{
    std::set<int> seen;
    for (int n = 1; n <= NUM_LEVELS; n++) {
        const LevelFile level = ReadLevel(n);
        seen.insert(std::begin(level.codes), std::end(level.codes));
    }
    const int required[] = {
        1, 2, 3, 13, 18, 113, 25,              // indestructible, two-stage, plain, multi-hit, counted, hidden, Multi-Ball
        26, 27, 28, 29, 30, 31, 90, 91, 92,    // every power-up block
        95, 96, 97, 98,                        // arrows of the four directions
        33,                                    // a simple block
    };
    for (int kind : required)
        EXPECT_TRUE(seen.count(kind)) << "kind " << kind;
    const int atomColours = int(std::count_if(seen.begin(), seen.end(), [](int k) { return k >= 100 && k <= 111; }));
    EXPECT_GE(atomColours, 3);
}

TEST(LevelData, TheKindsComeInAFewAtATimeInTheHelpPagesOrder)
{
    // The level each group of kinds first appears on.
    int first[NUM_BLOCK_GROUPS] = {};
    for (int n = NUM_LEVELS; n >= 1; n--) {
        const LevelFile level = ReadLevel(n);
        for (int code : level.codes)
            if (const BlockKind* kind = FindBlockKind(code))
                first[kind->group] = n;
    }
    // Capsules from the start; every other group after the one the help pages show before it.
    EXPECT_LE(first[GROUP_POWER_UP], 2);
    int last = 0;
    for (int group = GROUP_PLAIN; group < NUM_BLOCK_GROUPS; group++) {
        if (group == GROUP_POWER_UP)
            continue;
        EXPECT_GT(first[group], last) << blockGroups[group].name;
        last = first[group];
    }
    EXPECT_LE(last, NUM_LEVELS / 2) << "every kind is met in the first half";
}
