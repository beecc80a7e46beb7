/*
 * Tests the Taltrix mode, in which the ball breaks blocks as a fireball. The tests cover switching
 * on and off, the queue of hit blocks (hitList), the look-ahead that carries the ball to the next
 * block, and the fade flashes. Each queued block waits for a flash, during which play stands
 * still. SetUp flies one ball upward from below column 5 at angle 94, nearly straight up, with
 * noDie set so that a lost ball does not end the test.
 */
#include "game/taltrix.h"

#include "game/balls.h"
#include "game/blocks.h"
#include "gamemode/sprite_ids.h"
#include "lively_support.h"

namespace {

class TaltrixMode : public LivelyWorld {
protected:
    void SetUp() override
    {
        LivelyWorld::SetUp();
        MakeBalls(1);
        // x 214 lies in column 5, which spans 200 to 240.
        FlyBall(0, 5 * 40 + 14, 300, 94, 8);
        noDie = 1;
    }
    static int Kind(int row, int column) { return blocks[0][row * 12 + column].anim; }
    static Q2SL_sprite* Cell(int row, int column) { return &blocks[0][row * 12 + column]; }
    static int Queued()
    {
        int n = 0;
        // Walks the linked queue of hits that are waiting for their flash.
        for (hitNode* h = hitList; h; h = h->next)
            n++;
        return n;
    }
};

TEST_F(TaltrixMode, SwitchingOnAndOffChangesTheBallsLook)
{
    balls[0].SetAnim(BALL_SQUASH_Y);
    balls[0].SetFrame(2);
    Taltrix(1);
    EXPECT_EQ(taltrixOn, 1);
    // The Taltrix look uses the same animation plus BALL_TALTRIX.
    EXPECT_EQ(balls[0].anim, BALL_SQUASH_Y + BALL_TALTRIX);
    EXPECT_EQ(balls[0].frame, 2) << "the frame is kept";
    // State 0 is the flash that comes on switching on.
    EXPECT_EQ(fadeState, 0);
    Taltrix(1);
    EXPECT_EQ(balls[0].anim, BALL_SQUASH_Y + BALL_TALTRIX) << "a second switch-on changes nothing";
    // A negative argument switches the mode off: -2 here, -1 below.
    Taltrix(-2);
    EXPECT_EQ(taltrixOn, 0);
    EXPECT_EQ(balls[0].anim, BALL_SQUASH_Y);
}

TEST_F(TaltrixMode, AFireBallPloughsThroughAColumnFreezingThePlayForEachFlash)
{
    for (int row = 5; row <= 8; row++)
        PutBlock(0, row, 5, 5);
    // Counts the four blocks, so breaking the last one brings blocksLeft to 0.
    GetNumBlocksLeft(0);
    Taltrix(1);
    Frames(6);  // the switch-on flash fades out
    int flashes = 0;
    // Runs up to 2000 frames, until the whole column is gone.
    for (int f = 0; f < 2000 && (Kind(5, 5) || Kind(6, 5) || Kind(7, 5) || Kind(8, 5)); f++) {
        Frames(1);
        if (!flashOn)
            continue;
        flashes++;
        EXPECT_GT(Queued(), 0);
        EXPECT_NE(Kind(5, 5) + Kind(6, 5) + Kind(7, 5) + Kind(8, 5), 0)
            << "the touched block waits for the flash";
        int x = balls[0].x, y = balls[0].y, calls = 0;
        bool chained = false;
        // Counts this flash's frames; the ball must not move during it unless flashLevel returns
        // to 0.
        while (flashOn && calls < 40) {
            Frames(1);
            calls++;
            if (!flashOn)
                break;
            if (flashLevel == 0) {
                // The look-ahead found the next block: it moved the ball there.
                chained = true;
                x = balls[0].x;
                y = balls[0].y;
                continue;
            }
            EXPECT_EQ(balls[0].x, x);
            EXPECT_EQ(balls[0].y, y);
        }
        if (flashes == 1 && !chained) {
            EXPECT_EQ(calls, 14) << "a flash runs fourteen frames";
        }
    }
    EXPECT_GT(flashes, 0);
    for (int row = 5; row <= 8; row++)
        EXPECT_EQ(Kind(row, 5), 0) << row;
    EXPECT_EQ(blocksLeft[0], 0);
    // Each block gives 5 points when queued and 5 more when broken, so the score is at least 40,
    // and every award is a multiple of 5.
    EXPECT_GE(score[0], 4 * 2 * 5) << "points when queued and when broken";
    EXPECT_EQ(score[0] % 5, 0);
}

TEST_F(TaltrixMode, SwitchingOffBreaksEveryQueuedBlockByTheRulesOfPlay)
{
    PutBlock(0, 2, 2, 5);
    // The row holds kinds 5, 1 (indestructible), 50, and the last stage of a multi-hit block.
    PutBlock(0, 2, 3, 1);
    PutBlock(0, 2, 4, 50);
    PutBlock(0, 2, 5, BLOCK_LAST_STAGE);
    GetNumBlocksLeft(0);
    // Its last hit leaves it vanishing: the end of that is still to be counted.
    BreakBlock(Cell(2, 5), 0, BREAK_BALL);
    // The last hit turns the block into kind 23, which is vanishing.
    ASSERT_EQ(Kind(2, 5), 23);
    Taltrix(1);
    for (int c = 2; c <= 5; c++)
        BreakBlock(Cell(2, c), 0, BREAK_BALL);
    // While the mode is on, each hit is queued instead of breaking the block, including the
    // vanishing one.
    EXPECT_EQ(Queued(), 4);
    EXPECT_EQ(Kind(2, 2), 5) << "a queued block waits for the flash";
    EXPECT_EQ(flashOn, 1);
    // Switching off breaks every queued block at once.
    Taltrix(-1);
    EXPECT_EQ(Queued(), 0);
    EXPECT_EQ(Kind(2, 2), 0);
    EXPECT_EQ(Kind(2, 3), 0) << "even an indestructible block breaks";
    EXPECT_EQ(Kind(2, 4), 0);
    EXPECT_EQ(Kind(2, 5), 0);
    EXPECT_EQ(blocksLeft[0], 0);
    // With the field empty, the level ends as cleared.
    EXPECT_EQ(levelEnd, LEVEL_END_CLEARED);
    EXPECT_EQ(fadeState, 0) << "the black flash";
}

TEST_F(TaltrixMode, AnIndestructibleBlockBreaksWithoutCounting)
{
    PutBlock(0, 2, 3, 1);
    PutBlock(0, 2, 4, 5);
    GetNumBlocksLeft(0);
    // The mode is set directly, so there is no switch-on flash and no queue.
    taltrixOn = 1;
    BreakBlock(Cell(2, 3), 0, BREAK_TALTRIX);
    EXPECT_EQ(Kind(2, 3), 0);
    // The indestructible block goes, but blocksLeft keeps the count for the kind 5 block.
    EXPECT_EQ(blocksLeft[0], 1);
}

TEST_F(TaltrixMode, TheBlackFlashPlaysEvenWhenTheModeIsOff)
{
    // State 2 is the game palette.
    fadeState = 2;
    Taltrix(-1);
    EXPECT_EQ(fadeState, 0);
    // Five calls move the black flash on to the next fade state.
    for (int k = 0; k < 5; k++)
        Taltrix(0);
    EXPECT_EQ(fadeState, 1) << "then back to the game palette";
    for (int k = 0; k < 5; k++)
        Taltrix(0);
    EXPECT_EQ(fadeState, 2);
}

TEST_F(TaltrixMode, TheLookAheadFindsTheNextBlockOrPutsTheBallBack)
{
    // The ball starts 10 pixels lower than in SetUp.
    FlyBall(0, 5 * 40 + 14, 290, 94, 8);
    Taltrix(1);
    const double fx = ballX[0], fy = ballY[0];
    // With no block ahead, the call returns 0 and puts back the ball's pixel and fine positions as
    // they were.
    EXPECT_EQ(TaltrixNextBlock(0), 0);
    EXPECT_EQ(balls[0].x, 5 * 40 + 14);
    EXPECT_EQ(balls[0].y, 290);
    EXPECT_DOUBLE_EQ(ballX[0], fx);
    EXPECT_DOUBLE_EQ(ballY[0], fy);

    PutBlock(0, 13, 5, 5);  // bottom edge at y 280, ten pixels above the ball
    GetNumBlocksLeft(0);
    // When a block is found, the call returns 1 and sets ballAhead.
    EXPECT_EQ(TaltrixNextBlock(0), 1);
    EXPECT_EQ(ballAhead[0], 1);
    EXPECT_EQ(Queued(), 1) << "the block found is queued as a new hit";
    EXPECT_EQ(lastBlock, Cell(13, 5));
    EXPECT_GT(ballAngle[0], 180) << "and the ball rebounds from it";
    EXPECT_EQ(TaltrixNextBlock(0), 0) << "the flag is spent on the next look";
    EXPECT_EQ(ballAhead[0], 0);
}

}  // namespace
