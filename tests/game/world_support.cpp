/*
 * Builds and tears down the rules' test world. SetUp starts a headless session and input, fills
 * sine and cosine tables in 16.16 fixed point, makes five sprite types of the sizes the rules use,
 * and lays both players' block sprites on the grid. TearDown undoes these steps in roughly reverse
 * order and clears each global pointer that SetUp set. The helpers then place blocks and balls
 * directly and run the real frame loop.
 */
#include "world_support.h"

#include <cmath>

#include "app/shell.h"
#include "game/balls.h"
#include "game/blocks.h"
#include "game/levelend.h"
#include "gamemode/frame.h"
#include "gfx/alloc.h"
#include "input/input.h"

namespace {

// These tables are filled anew in each SetUp and handed to the game through sinTable and cosTable,
// so they must outlive every frame that runs.
std::vector<int32_t> sines(360), cosines(360);
Q2SL_spriteType types[5];  // ball, pad, block, enemy, capsule

// A type of `anims` animations of `frames` frames each, every frame w x h, its box the same.
void MakeType(Q2SL_spriteType& t, int anims, int frames, int w, int h)
{
    t.SetAnimCount(static_cast<uint16_t>(anims));
    for (int a = 0; a < anims; a++)
        for (int f = 0; f < frames; f++) {
            // Each frame gets one buffer with only its size set; nothing is drawn from it.
            auto* b = Q2SL_New<Q2SL_buffer>("frame");
            b->width = static_cast<uint16_t>(w);
            b->height = static_cast<uint16_t>(h);
            t.AddFrame(static_cast<uint16_t>(a), b);
        }
    t.boxWidth = static_cast<uint16_t>(w);
    t.boxHeight = static_cast<uint16_t>(h);
}

}  // namespace

void GameWorld::SetUp()
{
    platform = std::make_unique<HeadlessSession>();
    ASSERT_TRUE(platform->ok);
    ASSERT_TRUE(DirectInputInit());
    // The game frame runs from its first call: its window has been painted.
    screenStarted = 1;
    ResetWorld();
    for (int a = 0; a < 360; a++) {
        // Converts degrees to 16.16 fixed point, so sin 90 gives 65536 and sin 30 gives 32768.
        sines[a] = static_cast<int32_t>(std::lround(std::sin(a * M_PI / 180) * 65536));
        cosines[a] = static_cast<int32_t>(std::lround(std::cos(a * M_PI / 180) * 65536));
    }
    sinTable = sines.data();
    cosTable = cosines.data();
    MakeType(types[0], 6, 3, 12, 12);
    // The pad type has one animation of 13 frames, each 72 by 13, the normal pad size that the pad
    // tests rely on.
    MakeType(types[1], 1, 13, 72, 13);
    MakeType(types[2], NUM_BLOCK_KINDS, 4, 40, 20);
    MakeType(types[3], 12, 3, 16, 16);
    MakeType(types[4], 10, 4, 40, 20);
    ballSpriteType = &types[0];
    padSpriteType = &types[1];
    enemySpriteType = &types[3];
    capsuleSpriteType = &types[4];
    for (int p = 0; p < 2; p++)
        for (int c = 0; c < NUM_CELLS; c++) {
            Q2SL_sprite& b = blocks[p][c];
            b.SetType(&types[2]);
            // Cell c is at column c % GRID_COLUMNS and row c / GRID_COLUMNS, so cell 17 of a
            // 12-column grid of 40 by 20 cells lies at (200, 20); prev equals the position, so
            // nothing has moved.
            b.x = b.prevX = (c % GRID_COLUMNS) * CELL_WIDTH;
            b.y = b.prevY = (c / GRID_COLUMNS) * CELL_HEIGHT;
            // Animation 0 is an empty cell, so both fields start with no blocks.
            b.SetAnim(0);
        }
    lives[0] = lives[1] = START_LIVES;
    inGame[0] = inGame[1] = 1;
}

void GameWorld::TearDown()
{
    // Input is shut down before the session it runs on.
    DirectInputShutdown();
    screenStarted = 0;
    platform.reset();
    ResetWorld();
    for (auto& t : types)
        t.Delete();
    // These are cleared after Delete, so no global pointer is left at a deleted type.
    ballSpriteType = padSpriteType = enemySpriteType = capsuleSpriteType = nullptr;
    sinTable = cosTable = nullptr;
}

void GameWorld::PutBlock(int p, int row, int column, int kind)
{
    blocks[p][row * GRID_COLUMNS + column].SetAnim(kind);
}

void MakeBalls(int n)
{
    AllocateBalls(n);
    for (int i = 0; i < n; i++) {
        balls[i].SetType(ballSpriteType);
        balls[i].SetAnim(0);
        balls[i].state = BALL_CAPTIVE;
        // Both speeds start at the current player's start speed, which SetDifficulty sets.
        ballBaseSpeed[i] = ballSpeed[i] = startSpeed[currPlayer];
    }
}

void GameWorld::FlyBall(int i, int x, int y, int angle, double speed)
{
    Q2SL_sprite& b = balls[i];
    // Setting the previous position equal to the current one gives the ball no motion from
    // wherever it was before.
    b.x = b.prevX = x;
    b.y = b.prevY = y;
    // The fine position is the pixel times 65536.
    ballX[i] = x * 65536.0;
    ballY[i] = y * 65536.0;
    ballAngle[i] = angle;
    ballBaseSpeed[i] = ballSpeed[i] = speed;
    // Without this, a ball caught in the middle of a squash would resume it.
    ballSquashing[i] = ballSquashStage[i] = 0;
    b.state = BALL_FLYING;
}

void GameWorld::Frames(int n)
{
    for (int k = 0; k < n; k++)
        LevelLoop();
}
