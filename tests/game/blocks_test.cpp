/*
 * Checks the block rules in game/blocks: what one hit turns each kind into, the points it gives,
 * and how blocksLeft, blockHitRun and levelEnd change. Each test sets up cells of player 0's field
 * through the Blocks fixture, calls BreakBlock, BlockAnimate or one of the counters, and then
 * reads the game's globals. Because those globals carry over between calls, tests that loop over
 * cases reset the counters they check before each hit. The last test runs every row of blockKinds
 * through the same rules, so the table that the editor and help pages read cannot drift from play.
 */
#include "game/blocks.h"

#include "game/balls.h"
#include "game/powerups.h"
#include "game/specials.h"
#include "game/taltrix.h"
#include "world_support.h"

namespace {

// The fixture starts each test with one ball flying at 45 degrees from (200, 300) at speed 8, and
// with player 0 having 10 blocks left.
class Blocks : public GameWorld {
protected:
    void SetUp() override
    {
        GameWorld::SetUp();
        MakeBalls(1);
        FlyBall(0, 200, 300, 45, 8);
        blocksLeft[0] = 10;
    }
    // This returns a reference to cell c of player 0's field, so changes made by the test and by
    // the game are seen by both.
    static Q2SL_sprite& Cell(int c) { return blocks[0][c]; }
};

// One row gives the kind before a single ball hit, and the deltas are measured from blocksLeft 10
// and blockHitRun 0.
struct HitCase {
    int kind;
    int next;        // kind after one hit
    int countDelta;  // change of blocksLeft
    int points;
    int runDelta;    // change of blockHitRun
};

// One ball hit on each family of kinds.
const HitCase ballHits[] = {
    {13, 14, 0, 5, 1},   {16, 17, 0, 5, 1},   {3, 120, 0, 5, 1},   {12, 129, 0, 5, 1},
    {35, 130, 0, 10, 1}, {38, 131, 0, 10, 1}, {56, 132, 0, 10, 1}, {58, 133, 0, 10, 1},
    {60, 134, 0, 10, 1}, {63, 135, 0, 10, 1}, {62, 136, 0, 10, 1}, {72, 137, 0, 15, 1},
    {118, 138, 0, 10, 1}, {119, 139, 0, 10, 1}, {114, 140, 0, 20, 1}, {117, 143, 0, 20, 1},
    {1, 20, 0, 0, 0},    {20, 20, 0, 0, 0},   {18, 19, -1, 0, 1},  {17, 23, 0, 5, 1},
    {21, 23, 0, 5, 1},   {2, 24, 0, 5, 1},    {19, 19, 0, 0, 1},   {22, 22, 0, 0, 1},
    {24, 24, 0, 0, 1},   {34, 94, 0, 0, 1},   {49, 93, 0, 10, 1},  {93, 93, 0, 0, 1},
    {120, 0, -1, 0, 1},  {143, 0, -1, 0, 1},  {113, 17, 1, 30, 1}, {50, 0, -1, 0, 1},
    {100, 0, -1, 25, 1}, {111, 0, -1, 25, 1}, {95, 95, 0, 25, 1},  {26, 0, 0, 10, 1},
    {92, 0, 0, 10, 1},   {25, 0, 0, 15, 1},   {0, 0, 0, 0, 1},
};

TEST_F(Blocks, BallHitTurnsEachKindIntoTheNext)
{
    // The counters are reset for each case because the globals keep values from the previous case.
    for (const HitCase& c : ballHits) {
        SCOPED_TRACE(c.kind);
        Cell(30).SetAnim(c.kind);
        blocksLeft[0] = 10;
        score[0] = 0;
        blockHitRun = 0;
        BreakBlock(&Cell(30), 0, BREAK_BALL);
        EXPECT_EQ(Cell(30).anim, c.next);
        EXPECT_EQ(blocksLeft[0], 10 + c.countDelta);
        EXPECT_EQ(score[0], c.points);
        EXPECT_EQ(blockHitRun, c.runDelta);
        // lastBlock must point at the cell that was just hit.
        EXPECT_EQ(lastBlock, &Cell(30));
    }
}

TEST_F(Blocks, ScoringFeedsTheThreeCountersTogether)
{
    Cell(0).SetAnim(113);
    enemyScore = 7;
    extraLifeScore[0] = 3;
    BreakBlock(&Cell(0), 0, BREAK_BALL);
    // Kind 113 gives 30 points, which are added to all three counters: 7 + 30 = 37 and 3 + 30 =
    // 33.
    EXPECT_EQ(score[0], 30);
    EXPECT_EQ(enemyScore, 37);
    EXPECT_EQ(extraLifeScore[0], 33);
    EXPECT_EQ(score[1], 0);
}

TEST_F(Blocks, MultiHitBlockNeedsFiveHitsAndCountsOnceWhenItHasVanished)
{
    Cell(5).SetAnim(13);
    blocksLeft[0] = 1;
    // Five hits at 5 points each make 25, ending at the vanishing kind 23. blocksLeft stays at 1
    // until the animation has finished.
    for (int hit = 0; hit < 5; hit++)
        BreakBlock(&Cell(5), 0, BREAK_BALL);
    EXPECT_EQ(Cell(5).anim, 23);
    EXPECT_EQ(score[0], 25);
    EXPECT_EQ(blocksLeft[0], 1);
    // The fourth BlockAnimate frame ends the vanish, counts the block off from 1 to 0, and clears
    // the level.
    for (int frame = 0; frame < 4; frame++)
        BlockAnimate();  // four frames of the vanishing animation
    EXPECT_EQ(Cell(5).anim, 0);
    EXPECT_EQ(blocksLeft[0], 0);
    EXPECT_EQ(levelEnd, LEVEL_END_CLEARED);
}

// A game saved while its last block vanished: counted again on loading, the level is
// cleared when it has gone, where the count once passed 0 and the level went on for ever.
TEST_F(Blocks, ALoadedFieldWhoseLastBlockIsVanishingIsClearedWhenItHasGone)
{
    for (int vanishing : {19, 22, 23}) {
        SCOPED_TRACE(vanishing);
        levelEnd = LEVEL_END_NONE;
        Cell(5).SetAnim(vanishing);
        // The recount includes the vanishing block, which gives 1.
        GetNumBlocksLeft(0);
        EXPECT_EQ(blocksLeft[0], 1);
        for (int frame = 0; frame < 4; frame++)
            BlockAnimate();
        EXPECT_EQ(blocksLeft[0], 0);
        EXPECT_EQ(levelEnd, LEVEL_END_CLEARED);
    }
}

TEST_F(Blocks, CountedAtHitBlockCountsWhenHitAndAgainWhenItHasVanished)
{
    // Kind 18 is counted off once when it is hit (10 to 9) and again when its animation ends (9 to
    // 8).
    Cell(5).SetAnim(18);
    BreakBlock(&Cell(5), 0, BREAK_BALL);
    EXPECT_EQ(blocksLeft[0], 9);
    for (int frame = 0; frame < 4; frame++)
        BlockAnimate();
    EXPECT_EQ(blocksLeft[0], 8);
}

TEST_F(Blocks, IndestructibleBlockFlashesAndComesBack)
{
    Cell(7).SetAnim(1);
    BreakBlock(&Cell(7), 0, BREAK_BALL);
    // Kind 1 flashes as kind 20 for four frames and returns, leaving both blocksLeft and
    // blockHitRun untouched.
    EXPECT_EQ(Cell(7).anim, 20);
    for (int frame = 0; frame < 4; frame++)
        BlockAnimate();
    EXPECT_EQ(Cell(7).anim, 1);
    EXPECT_EQ(blocksLeft[0], 10);
    EXPECT_EQ(blockHitRun, 0);
}

TEST_F(Blocks, LoopingPowerUpBlocksStepEveryThirdFrame)
{
    Cell(3).SetAnim(27);
    Cell(4).SetAnim(29);  // does not loop
    // frameTick takes the values 0, 1 and 2, so the looping kind 27 steps once to frame 1, while
    // kind 29 stays on frame 0.
    for (frameTick = 0; frameTick < 3; frameTick++)
        BlockAnimate();
    EXPECT_EQ(Cell(3).frame, 1);
    EXPECT_EQ(Cell(4).frame, 0);
}

TEST_F(Blocks, TheLevelIsClearedWhenTheLastCountedBlockGoes)
{
    Cell(9).SetAnim(50);
    blocksLeft[0] = 1;
    BreakBlock(&Cell(9), 0, BREAK_BALL);
    EXPECT_EQ(blocksLeft[0], 0);
    EXPECT_EQ(levelEnd, LEVEL_END_CLEARED);
}

TEST_F(Blocks, ExplodingCellGivesPointsButDoesNotBreak)
{
    Cell(9).SetAnim(50);
    // An exploding cell still scores (5 points for kind 3), but its kind and the counters stay the
    // same.
    explodeBlocks[9].state = 1;
    BreakBlock(&Cell(9), 0, BREAK_BALL);
    EXPECT_EQ(Cell(9).anim, 50);
    EXPECT_EQ(blocksLeft[0], 10);
    EXPECT_EQ(blockHitRun, 0);
    Cell(10).SetAnim(3);
    explodeBlocks[10].state = 1;
    BreakBlock(&Cell(10), 0, BREAK_BALL);
    EXPECT_EQ(score[0], 5);
}

TEST_F(Blocks, MultiBallBlockReleasesItsTwoBallsFannedAboutTheHit)
{
    // The two released balls fly 10 degrees either side of the hitting ball: 45 gives 55 and 35,
    // and 200 gives 190 and 210.
    struct { int angle, first, second; } cases[] = {{45, 55, 35}, {200, 190, 210}};
    for (auto c : cases) {
        SCOPED_TRACE(c.angle);
        MakeBalls(3);
        FlyBall(0, 200, 300, c.angle, 8);
        ballsInPlay = 1;
        Cell(20).SetAnim(25);
        // The block's state names the first of its two ball slots, here slots 1 and 2.
        Cell(20).state = 1;
        BreakBlock(&Cell(20), 0, BREAK_BALL);
        EXPECT_EQ(ballAngle[1], c.first);
        EXPECT_EQ(ballAngle[2], c.second);
        EXPECT_EQ(balls[1].state, BALL_FLYING);
        EXPECT_EQ(balls[2].state, BALL_FLYING);
        EXPECT_EQ(ballsInPlay, 3);
        EXPECT_EQ(Cell(20).anim, 0);
        EXPECT_STREQ(notifyText, "Multi-Ball");
        EXPECT_EQ(notifyTimer, NOTIFY_TIME);
    }
}

TEST_F(Blocks, MultiBallBlockWithABadBallIndexReleasesNothing)
{
    Cell(20).SetAnim(25);
    // The fixture made only one ball, so slot 7 does not exist. No ball is released, but the block
    // is still removed.
    Cell(20).state = 7;  // beyond the one ball slot
    ballsInPlay = 1;
    BreakBlock(&Cell(20), 0, BREAK_BALL);
    EXPECT_EQ(ballsInPlay, 1);
    EXPECT_EQ(Cell(20).anim, 0);
}

TEST_F(Blocks, BulletBreaksAMultiBallBlockSendingItsBallsUpwards)
{
    MakeBalls(3);
    Cell(20).SetAnim(25);
    Cell(20).state = 1;
    // A bullet hit has no ball angle to fan about, so the balls go out at 100 and 80.
    BreakBlock(&Cell(20), -1, BREAK_BULLET, 50, 60);
    EXPECT_EQ(ballAngle[1], 100);
    EXPECT_EQ(ballAngle[2], 80);
}

TEST_F(Blocks, PowerUpBlockReleasesItsCapsuleOnTheBlocksFrame)
{
    Cell(2).SetAnim(26);
    Cell(14).SetAnim(31);
    // The counter finds two power-up kinds, 26 and 31. The setup stores each cell's capsule index
    // in its state, so cell 14 gets capsule 1.
    GetNumPowerUps();
    SetUpPowerUps();
    ASSERT_EQ(numPowrUps, 2);
    EXPECT_EQ(Cell(14).state, 1);
    EXPECT_EQ(powerUpCapsules[1].anim, 5);
    // The block's frame at the moment it breaks is passed on to the capsule's frame.
    Cell(14).SetFrame(2);
    BreakBlock(&Cell(14), 0, BREAK_BALL);
    EXPECT_EQ(powerUpFalling[1], 1);
    EXPECT_EQ(powerUpFalling[0], 0);
    EXPECT_EQ(powerUpCapsules[1].frame, 2);
}

TEST_F(Blocks, TaltrixBreakDestroysAnyKindCountingOnlyCountedKinds)
{
    taltrixOn = 1;
    // Kinds 13 and 23 are counted, so they are counted off. Kinds 1, 20 and 25 are not, so the
    // count does not change.
    struct { int kind, countDelta; } cases[] = {{1, 0}, {13, -1}, {23, -1}, {20, 0}, {25, 0}};
    for (auto c : cases) {
        SCOPED_TRACE(c.kind);
        MakeBalls(3);
        Cell(40).SetAnim(c.kind);
        Cell(40).state = 1;
        blocksLeft[0] = 10;
        BreakBlock(&Cell(40), 0, BREAK_TALTRIX);
        EXPECT_EQ(Cell(40).anim, 0);
        EXPECT_EQ(blocksLeft[0], 10 + c.countDelta);
    }
}

TEST_F(Blocks, BlocksLeftCountsOnlyTheKindsThatMustBeBroken)
{
    const int uncounted[] = {0, 1, 20, 25, 26, 31, 90, 91, 92, 113};
    // A vanishing block (19, 22, 23, as a saved game may hold them) counts: it is counted off
    // when it has gone.
    const int counted[] = {2, 3, 17, 18, 19, 21, 22, 23, 24, 32, 50, 93, 95, 100, 114, 120, 143};
    // The kind is placed at (0, 0) of player 1's field and that field is recounted, leaving player
    // 0's cells alone.
    auto countOf = [](int kind) {
        PutBlock(1, 0, 0, kind);
        GetNumBlocksLeft(1);
        return blocksLeft[1];
    };
    for (int k : uncounted)
        EXPECT_EQ(countOf(k), 0) << k;
    for (int k : counted)
        EXPECT_EQ(countOf(k), 1) << k;
}

TEST_F(Blocks, BallSlotsAreOnePlusTwoPerMultiBallBlock)
{
    // With no multi-ball blocks there is a single slot. Two blocks on player 0's field give 1 + 2
    // × 2 = 5.
    GetNumBalls();
    EXPECT_EQ(numBalls, 1);
    PutBlock(0, 2, 3, 25);
    PutBlock(0, 7, 11, 25);
    PutBlock(1, 0, 0, 25);  // the other player's field does not count
    GetNumBalls();
    EXPECT_EQ(numBalls, 5);
}

TEST_F(Blocks, TablesOfPointsAndFlags)
{
    EXPECT_EQ(blockPoints[2], 5);
    EXPECT_EQ(blockPoints[21], 5);
    EXPECT_EQ(blockPoints[22], 0);
    EXPECT_EQ(blockPoints[90], 10);
    EXPECT_EQ(blockPoints[72], 15);
    EXPECT_EQ(blockPoints[116], 20);
    EXPECT_EQ(blockPoints[98], 25);
    EXPECT_EQ(blockPoints[113], 30);
    EXPECT_EQ(blockPoints[143], 0);
    struct { int kind, flag; } flags[] = {{0, 2}, {1, 0}, {2, 1}, {18, 1}, {19, 2}, {20, 0}, {21, 2},
                                          {24, 0}, {32, 0}, {33, 1}, {89, 1}, {90, 0}, {93, 2},
                                          {95, 1}, {99, 2}, {100, 0}, {113, 0}, {114, 1}, {119, 1},
                                          {120, 2}, {143, 2}};
    for (auto f : flags)
        EXPECT_EQ(blockFlags[f.kind], f.flag) << f.kind;
}

// What the kinds table says of each kind is what the rules do: the level editor, the help
// pages and the block pictures read the same rows.
TEST_F(Blocks, EveryKindPlaysAsTheKindsTableSays)
{
    // Three ball slots let a multi-ball kind release its balls when its state is 1.
    MakeBalls(3);
    for (const BlockKind& kind : blockKinds) {
        SCOPED_TRACE(kind.name);
        Cell(30).SetAnim(kind.code);
        Cell(30).state = 1;
        blocksLeft[0] = 10;
        score[0] = 0;
        FlyBall(0, 200, 300, 45, 8);
        BreakBlock(&Cell(30), 0, BREAK_BALL);
        EXPECT_EQ(Cell(30).anim, kind.becomes);
        EXPECT_EQ(score[0], kind.points);

        PutBlock(1, 0, 0, kind.code);
        GetNumBlocksLeft(1);
        // A kind counts as one block if it is marked counted or if it vanishes.
        EXPECT_EQ(blocksLeft[1], kind.counted || kind.motion == MOTION_VANISH ? 1 : 0);

        // Its animation: a passing look ends in the kind it leaves, a loop runs on.
        Cell(30).SetAnim(kind.code);
        // frameTick cycles 0, 1, 2, 0, 1, 2, so a looping kind steps twice and ends on frame 2.
        for (int frame = 0; frame < 6; frame++) {
            frameTick = frame % 3;
            BlockAnimate();
        }
        int after = kind.code;
        // A vanishing kind ends as an empty cell, and a shining kind ends as a hard block.
        if (kind.motion == MOTION_VANISH)
            after = BLOCK_EMPTY;
        else if (kind.motion == MOTION_SHINE)
            after = BLOCK_HARD;
        EXPECT_EQ(Cell(30).anim, after);
        EXPECT_EQ(Cell(30).frame, kind.motion == MOTION_LOOP ? 2 : 0);
    }
}

}  // namespace
