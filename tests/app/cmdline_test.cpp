// A game started from the command line stands where the menu and the difficulty question
// would have put it.
#include <gtest/gtest.h>

#include "app/cmdline.h"
#include "app/winmain.h"
#include "game/world.h"

TEST(CommandLine, TheDifficultySetsWhatTheDifficultyQuestionSets)
{
    const struct {
        int difficulty, speed, step, shots;
    } cases[] = {{1, 3, 4, 1}, {2, 5, 6, 1}, {3, 8, 8, 2}, {5, 14, 12, 2}};
    for (const auto& c : cases) {
        ResetWorld();
        commandLine = CommandLine{};
        commandLine.players = 2;
        commandLine.difficulty = c.difficulty;
        StartGameFromCommandLine();
        for (int p = 0; p < 2; p++) {
            EXPECT_EQ(difficulty[p], c.difficulty) << c.difficulty;
            EXPECT_EQ(startSpeed[p], c.speed) << c.difficulty;
            EXPECT_EQ(padKeyStep[p], c.step) << c.difficulty;
            EXPECT_EQ(shotMax[p], c.shots) << "bullets a block takes at difficulty " << c.difficulty;
        }
    }
    ResetWorld();
    commandLine = CommandLine{};
}
