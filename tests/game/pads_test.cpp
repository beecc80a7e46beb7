/*
 * Tests the extra pads against pad 0: the Auto Pad (pad 1), which grows out of pad 0's centre and
 * sways about it, and the twin pads 2 and 3, which ride at pad 0's ends. The tests cover how each
 * pad is added, removed, kept inside the walls and hurried. Frame runs whole game frames with a
 * chosen move for pad 0, while Pad1Move and Pad23Move are also called on their own to step a
 * single pad rule.
 */
#include "game/pads.h"

#include <algorithm>

#include "world_support.h"

namespace {

class Pads : public GameWorld {
protected:
    void SetUp() override
    {
        GameWorld::SetUp();
        SetUpPads();
        pads[0].SetAnim(0);
    }
    // One frame of the game, pad 0 moved by move.
    static void Frame(int move = 0)
    {
        padMove = move;
        Frames(1);
    }
    // Gives the distance between the centres of pad 1 and pad 0, positive when pad 1 is to the
    // right.
    static int Offset() { return pads[1].x + padWidth[1] / 2 - (pads[0].x + padWidth[0] / 2); }
};

TEST_F(Pads, AutoPadGrowsOutOfPadZeroThenSwaysAroundIt)
{
    Pad1Move(1);
    EXPECT_EQ(padWidth[1], PAD_TINY_WIDTH);
    EXPECT_EQ(pads[1].y, PAD1_Y);
    int frames = 0;
    // While it grows, pad 1 stays centred on pad 0; the 100-frame cap only stops a loop that never
    // ends.
    while (autoPadPhase == 1 && frames < 100) {
        Frame();
        frames++;
        EXPECT_EQ(Offset(), 0);
    }
    EXPECT_EQ(padWidth[1], PAD_NORMAL_WIDTH);
    int lo = 0, hi = 0;
    for (int f = 0; f < 400; f++) {
        int x = pads[1].x;
        Frame();
        // Once grown, the pad sways exactly 2 pixels each frame and reaches 82 pixels on either
        // side of pad 0's centre.
        EXPECT_EQ(std::abs(pads[1].x - x), 2);
        lo = std::min(lo, Offset());
        hi = std::max(hi, Offset());
    }
    EXPECT_EQ(lo, -82);
    EXPECT_EQ(hi, 82);
}

TEST_F(Pads, AutoPadHurriesWhenPadZeroMovesFastItsWay)
{
    Pad1Move(1);
    padWidth[1] = padTargetWidth[1];
    Frame();  // grown: it sways to the right now
    Frame();
    pads[0].prevX = pads[0].x;
    // When pad 0 moves 3 pixels in the direction pad 1 is swaying, pad 1's step triples from 2 to
    // 6.
    pads[0].x += 3;
    int x = pads[1].x;
    Pad1Move(0);
    EXPECT_EQ(pads[1].x - x, 6);
    pads[0].prevX = pads[0].x;
    pads[0].x -= 3;  // the other way: no hurry
    x = pads[1].x;
    Pad1Move(0);
    EXPECT_EQ(pads[1].x - x, 2);
}

TEST_F(Pads, AutoPadReversesAtTheWalls)
{
    Pad1Move(1);
    padWidth[1] = padTargetWidth[1];
    Frame();
    pads[0].x = pads[0].prevX = 440;
    // Pad 1 moving right against the right wall is clamped to the last x where its 72 pixels fit,
    // and it turns back; the left wall does the same at x 0.
    pads[1].x = pads[1].prevX = 407;
    autoPadDir = 1;
    Pad1Move(0);
    EXPECT_EQ(pads[1].x, FIELD_WIDTH - 72);
    EXPECT_EQ(autoPadDir, -1);
    pads[0].x = pads[0].prevX = 0;
    pads[1].x = pads[1].prevX = 1;
    autoPadDir = -1;
    Pad1Move(0);
    EXPECT_EQ(pads[1].x, 0);
    EXPECT_EQ(autoPadDir, 1);
}

TEST_F(Pads, AutoPadLostWhileGrowingShrinksFromItsWidthAndGoes)
{
    Pad1Move(1);
    for (int f = 0; f < 5; f++)
        Frame();
    // Five frames of growth from the tiny width reach a width of 12.
    EXPECT_EQ(padWidth[1], 12);
    Pad1Move(-1);
    // Losing the pad while it grows makes it shrink toward the tiny width from the width it has
    // reached, not from the full width.
    EXPECT_EQ(padTargetWidth[1], PAD_TINY_WIDTH);
    EXPECT_EQ(padWidth[1], 12);
    for (int f = 0; f < 5; f++)
        Frame();
    EXPECT_EQ(padActive[1], 0);
    // After shrinking away, the pad is inactive and its width is reset to normal, ready for the
    // next catch.
    EXPECT_EQ(padWidth[1], PAD_NORMAL_WIDTH);
    Pad1Move(-1);  // already leaving: nothing more
    EXPECT_EQ(padTargetWidth[1], PAD_NORMAL_WIDTH);
}

TEST_F(Pads, RemovingAnExtraPadKeepsItsWidth)
{
    Pad23Move(1);
    Frame();
    // A move of -2 removes both twins at once; the width reached so far, 4 after one frame, stays,
    // and only the target goes back.
    Pad23Move(-2);
    EXPECT_EQ(padActive[2], 0);
    EXPECT_EQ(padActive[3], 0);
    EXPECT_EQ(padWidth[2], 4);
    EXPECT_EQ(padTargetWidth[2], PAD_NORMAL_WIDTH);
}

TEST_F(Pads, TwinPadsGrowToTheCurrentSizeAndStayAtPadZerosEnds)
{
    for (int& t : padTargetWidth)
        t = PAD_SUPER_WIDTH;  // Super Pad is on
    Frames(20);
    Pad23Move(1);
    EXPECT_EQ(pads[2].y, PAD_TWIN_Y);
    for (int f = 0; f < 60; f++)
        Frame();
    EXPECT_EQ(padWidth[2], PAD_SUPER_WIDTH);
    EXPECT_EQ(padWidth[3], PAD_SUPER_WIDTH);
    EXPECT_EQ(twinPadPhase, 0);
    // The twins sit flush against pad 0: pad 2's right end meets pad 0's left end, and pad 3
    // starts at pad 0's right end.
    EXPECT_EQ(pads[2].x + padWidth[2], pads[0].x);
    EXPECT_EQ(pads[3].x, pads[0].x + padWidth[0]);
    // Following: 40 % of the gap closed each frame.
    int x2 = pads[2].x;
    Frame(10);
    // Pad 0 moves 10 pixels, so pad 2 steps 4 pixels in one frame.
    EXPECT_EQ(pads[2].x - x2, 4);
}

TEST_F(Pads, TwinPadsAreKeptInsideOnlyOnTheirOuterSides)
{
    pads[0].x = 10;
    Pad23Move(1);
    padWidth[2] = padWidth[3] = 72;
    twinPadPhase = 0;
    Pad23Move(0);
    // Pad 2 would start at 10 - 72 = -62 and is held at 0; its inner side, which touches pad 0, is
    // not moved.
    EXPECT_EQ(pads[2].x, 0);
    pads[0].x = pads[3].x = 470;
    Pad23Move(0);
    EXPECT_EQ(pads[3].x, FIELD_WIDTH - 72);
}

}  // namespace
