// What a hit does to each kind of block, the block animations, and counting the blocks a
// level still needs broken.
#include "game/blocks.h"

#include "audio/sound.h"
#include "game/enemies.h"
#include "game/powerups.h"
#include "game/specials.h"
#include "game/taltrix.h"
#include "game/world.h"
#include "gamemode/sprite_ids.h"

Q2SL_sprite blocks[2][NUM_CELLS];  // both players' fields; positions fixed at game set-up
int32_t blocksLeft[2] = {0, 0};    // blocks each player must still break
int32_t blockHitRun = 0;           // block hits since a ball last touched a pad
Q2SL_sprite* lastBlock = nullptr;  // the block most recently hit

static constexpr std::array<int32_t, NUM_BLOCK_KINDS> KindColumn(int8_t BlockKind::*column)
{
    std::array<int32_t, NUM_BLOCK_KINDS> t{};
    for (int k = 0; k < NUM_BLOCK_KINDS; k++)
        t[k] = blockKinds[k].*column;
    return t;
}

const std::array<int32_t, NUM_BLOCK_KINDS> blockPoints = KindColumn(&BlockKind::points);  // points by kind
const std::array<int32_t, NUM_BLOCK_KINDS> blockFlags = KindColumn(&BlockKind::flags);    // counting and arrow stops

void SetBlockKind(Q2SL_sprite& block, int kind)
{
    block.SetAnim(kind);
}

// A block the count still owes: a kind the level counts, or one vanishing towards its count.
static bool Owed(const BlockKind& kind)
{
    return kind.counted || kind.motion == MOTION_VANISH;
}

void BlockCounted()
{
    blocksLeft[currPlayer] -= 1;
    if (blocksLeft[currPlayer] == 0)
        levelEnd = LEVEL_END_CLEARED;
}

// One hit being worked out: the block, what hit it, and where an enemy would appear.
struct Hit {
    Q2SL_sprite* block;
    int ball;  // -1 for a bullet
    int x, y;  // the enemy's place, -1 for the ball's
};

static void CallEnemy(const Hit& h)
{
    CheckNewEnemy(h.ball, h.x, h.y);
}

static void Sound(const Hit& h, int group)
{
    PlayAt(group, *h.block);
}

// Bullets may hit while Taltrix mode runs; some blocks then break silently.
static void QuietInTaltrix(const Hit& h, int group)
{
    if (!taltrixOn)
        Sound(h, group);
}

// Sparks of a hit start near it: at the ball, or at the bullet (the place given), or at
// the block itself when neither is known.
static void Sparks(const Hit& h, int anim)
{
    int x = h.block->x + CELL_WIDTH / 2;
    int y = h.block->y + CELL_HEIGHT / 2;
    if (h.ball >= 0 && h.ball < numBalls) {
        x = balls[h.ball].x + 3;
        y = balls[h.ball].y + 3;
    } else if (h.x != -1 && h.y != -1) {
        x = h.x + 3;
        y = h.y + 3;
    }
    StartParticleSource(x, y, anim, 3, 1);
}

// The kinds that step to another kind, or only make a sound, when a ball or a bullet hits
// them. Returns false for the kinds that break outright.
static bool StepKind(const Hit& h, const BlockKind& kind)
{
    Q2SL_sprite& b = *h.block;
    switch (kind.hit) {
    case HIT_HARD:
        // Indestructible blocks do not bring an enemy nearer.
        blockHitRun -= 1;
        [[fallthrough]];
    case HIT_TURN:
        SetBlockKind(b, kind.becomes);
        CallEnemy(h);
        Sound(h, kind.sound);
        return true;
    case HIT_TURN_QUIET:
        SetBlockKind(b, kind.becomes);
        CallEnemy(h);
        QuietInTaltrix(h, kind.sound);
        return true;
    case HIT_COUNT:
        SetBlockKind(b, kind.becomes);
        BlockCounted();
        CallEnemy(h);
        QuietInTaltrix(h, kind.sound);
        return true;
    case HIT_SOUND:
        QuietInTaltrix(h, kind.sound);
        return true;
    case HIT_SHINING:
        blockHitRun -= 1;
        return true;
    default:
        return false;
    }
}

// The two captive balls fly off from their places inside the block, fanned about the
// hitting ball's direction (straight up for a bullet).
static void ReleaseCaptiveBalls(const Hit& h)
{
    StartNotify("Multi-Ball", NOTIFY_MULTI_BALL);
    int k = h.block->state;
    if (k < 1 || k + 1 >= numBalls)
        return;
    int a = (h.ball >= 0 && h.ball < numBalls) ? ballAngle[h.ball] : 90;
    if (a < 180) {
        ballAngle[k] = a + 10;
        ballAngle[k + 1] = a - 10;
    } else {
        ballAngle[k] = a - 10;
        ballAngle[k + 1] = a + 10;
    }
    balls[k].state = BALL_FLYING;
    balls[k + 1].state = BALL_FLYING;
    ballsInPlay += 2;
}

static void ReleaseCapsule(const Hit& h)
{
    int k = h.block->state;
    if (k >= 0 && k < numPowrUps) {
        powerUpFalling[k] = 1;
        powerUpCapsules[k].SetFrame(h.block->frame);
    }
}

// The kinds that break outright, and every kind a fire ball breaks.
static void BreakKind(const Hit& h, const BlockKind& kind)
{
    Q2SL_sprite& b = *h.block;
    switch (kind.hit) {
    case HIT_MULTI_BALL:
        ReleaseCaptiveBalls(h);
        SetBlockKind(b, BLOCK_EMPTY);
        Sound(h, kind.sound);
        CallEnemy(h);
        break;
    case HIT_CAPSULE:
        ReleaseCapsule(h);
        SetBlockKind(b, BLOCK_EMPTY);
        Sound(h, kind.sound);
        CallEnemy(h);
        break;
    case HIT_ARROW:
        IgniteArrow(b.state);
        CallEnemy(h);
        break;
    case HIT_ATOM:
        StartAtom(b.state);
        SetBlockKind(b, BLOCK_EMPTY);
        BlockCounted();
        QuietInTaltrix(h, kind.sound);
        break;
    case HIT_HIDDEN:
        // A hidden block shows itself as a last-stage block and counts from now on.
        SetBlockKind(b, kind.becomes);
        blocksLeft[currPlayer] += 1;
        CallEnemy(h);
        Sparks(h, PARTICLE_FIRE);
        Sound(h, kind.sound);
        CallEnemy(h);
        break;
    case HIT_NOTHING:
        CallEnemy(h);
        break;
    default:
        // Whatever its kind, a block broken outright rings plain.
        if (!taltrixOn) {
            Sound(h, SND_PING_PON);
            // Queued fire-ball hits break here after the mode ends, counted as play would
            // count them. A hard block is never one of the level's.
            if (Owed(kind))
                BlockCounted();
        } else if (kind.flags != 0) {
            BlockCounted();
        }
        SetBlockKind(b, BLOCK_EMPTY);
        CallEnemy(h);
        break;
    }
}

// The cell of a block of the current player's field, or -1 for any other sprite.
static int CellOf(const Q2SL_sprite* block)
{
    const Q2SL_sprite* field = blocks[currPlayer];
    if (block < field || block >= field + NUM_CELLS)
        return -1;
    return static_cast<int>(block - field);
}

void BreakBlock(Q2SL_sprite* block, int ball, int mode, int x, int y)
{
    const BlockKind* kind = FindBlockKind(block->anim);
    if (!kind)
        return;
    AwardPoints(blockPoints[kind->code]);
    lastBlock = block;
    Hit h{block, ball, x, y};
    if (taltrixOn)
        Sparks(h, PARTICLE_FIRE);
    else if (FastBallOn())
        Sparks(h, PARTICLE_FAST);
    if (taltrixOn && mode == BREAK_BALL) {
        TaltrixQueueHit(ball, block);
        return;
    }
    int cell = CellOf(block);
    if (cell >= 0 && explodeBlocks[cell].state == 1)
        return;
    blockHitRun += 1;
    if (mode != BREAK_TALTRIX && StepKind(h, *kind))
        return;
    BreakKind(h, *kind);
}

void BlockAnimate()
{
    for (Q2SL_sprite& b : blocks[currPlayer]) {
        const BlockKind* kind = FindBlockKind(b.anim);
        if (!kind)
            continue;
        switch (kind->motion) {
        case MOTION_SHINE:
            if (!b.StepFrame())
                SetBlockKind(b, BLOCK_HARD);
            break;
        case MOTION_VANISH:
            if (!b.StepFrame()) {
                SetBlockKind(b, BLOCK_EMPTY);
                BlockCounted();
            }
            break;
        case MOTION_LOOP:
            if (frameTick == 2)
                b.StepFrame();
            break;
        case MOTION_STILL:
            break;
        }
    }
}

void GetNumBlocksLeft(int p)
{
    int n = 0;
    for (const Q2SL_sprite& b : blocks[p]) {
        const BlockKind* kind = FindBlockKind(b.anim);
        // Every code but the uncounted kinds counts, even one beyond the table. A block
        // caught vanishing (in a saved game) still owes the count the step it takes when
        // it has gone, or the count would pass 0 and the level never be cleared.
        if (!kind || Owed(*kind))
            n++;
    }
    blocksLeft[p] = n;
}

void GetNumBalls()
{
    int multi = 0;
    for (const Q2SL_sprite& b : blocks[currPlayer])
        if (b.anim == BLOCK_MULTI_BALL)
            multi++;
    numBalls = 1 + 2 * multi;
}

void DrawBlocks()
{
    for (Q2SL_sprite& b : blocks[currPlayer])
        if (b.anim != BLOCK_EMPTY)
            b.DrawNoHSR(playfieldView, 0, 0, -1);
}

void ResetBlocks()
{
    for (auto& field : blocks)
        for (Q2SL_sprite& b : field)
            b = Q2SL_sprite();
    blocksLeft[0] = blocksLeft[1] = 0;
    blockHitRun = 0;
    lastBlock = nullptr;
}
