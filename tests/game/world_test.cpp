/*
 * Tests the game's shared records: the random generator after ResetWorld, how points are credited,
 * and what each difficulty level sets.
 */
#include "game/world.h"

#include "world_support.h"

namespace {

TEST(GameRand, UnseededGeneratorGivesTheClassicSequence)
{
    ResetWorld();
    const int first[] = {16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419};
    for (int v : first)
        EXPECT_EQ(GameRand(), v);
    // ResetWorld reseeds the generator, so the sequence starts again from its first value.
    ResetWorld();
    EXPECT_EQ(GameRand(), 16838);
}

TEST(GameRand, StaysWithinFifteenBits)
{
    ResetWorld();
    for (int i = 0; i < 100000; i++) {
        int v = GameRand();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 32767);
    }
}

TEST_F(GameWorld, PointsGoToThePlayerOnTurnOnly)
{
    currPlayer = 1;
    score[0] = 40;
    AwardPoints(25);
    EXPECT_EQ(score[1], 25);
    EXPECT_EQ(extraLifeScore[1], 25);
    // enemyScore counts every point awarded, whichever player is on turn.
    EXPECT_EQ(enemyScore, 25);
    EXPECT_EQ(score[0], 40);
    EXPECT_EQ(extraLifeScore[0], 0);
    score[1] = MAX_SCORE - 10;
    AwardPoints(25);
    EXPECT_EQ(score[1], MAX_SCORE) << "a score stops at the largest";
    // Only the score is capped: enemyScore still takes the full 25 and goes from 10 to 35.
    EXPECT_EQ(enemyScore, 35);
}

TEST_F(GameWorld, DifficultySetsBallSpeedAndPadStep)
{
    struct { int d, speed, step; } cases[] = {{1, 3, 4}, {2, 5, 6}, {3, 8, 8}, {4, 11, 12}, {5, 14, 12}};
    for (auto c : cases) {
        SetDifficulty(1, c.d);
        EXPECT_EQ(startSpeed[1], c.speed);
        EXPECT_EQ(padKeyStep[1], c.step);
        EXPECT_EQ(difficulty[1], c.d);
    }
    SetDifficulty(1, 9);  // out of the table: only the difficulty changes
    EXPECT_EQ(difficulty[1], 9);
    EXPECT_EQ(startSpeed[1], 14);
    // Player 0 keeps the start speed of 8 it was given at reset.
    EXPECT_EQ(startSpeed[0], 8);
}

}  // namespace
