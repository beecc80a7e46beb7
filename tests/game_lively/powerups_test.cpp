/*
 * Tests power-up capsules from catch to expiry on the lively world. Each kind in the table, when
 * caught on pad 0, scores 50, arms its effect slot and shows its name in the banner; its effect
 * then shows on the pads, balls or guns until its timer runs out. DropOnPad puts a power-up block
 * in cell 0 so that SetUpPowerUps gives capsule 0 that kind, then places the capsule just above
 * pad 0. Fall runs frames until the capsule is caught or lost. The tests read the game's records
 * after whole frames, so the order in which the frame catches, counts and drops capsules matters.
 */
#include "game/powerups.h"

#include <cstring>

#include "game/balls.h"
#include "game/blocks.h"
#include "game/enemies.h"
#include "game/lives.h"
#include "game/pads.h"
#include "game/taltrix.h"
#include "gamemode/sprite_ids.h"
#include "lively_support.h"

namespace {

class PowerUps : public LivelyWorld {
protected:
    void SetUp() override
    {
        LivelyWorld::SetUp();
        MakeBalls(1);
        // One ball is in flight, so play continues through every frame.
        FlyBall(0, 20, 200, 45, 8);
    }
    // One capsule of power-up kind k, falling onto pad 0.
    static void DropOnPad(int k)
    {
        // Kinds up to 5 use block codes from 26, and later kinds use codes from 90, so kind 7
        // gives 90.
        PutBlock(0, 0, 0, k <= 5 ? 26 + k : 90 + k - 7);
        // The capsules are counted and set up after the block is placed, so capsule 0 carries this
        // kind.
        GetNumPowerUps();
        SetUpPowerUps();
        Q2SL_sprite& c = powerUpCapsules[0];
        c.x = PAD_START_X + 10;
        // The capsule starts 30 pixels above the pad and 10 pixels in from its left end, well
        // within the 20 frames Fall allows.
        c.y = PAD0_Y - 30;
        powerUpFalling[0] = 1;
    }
    // Lets the capsule fall until it is caught or lost.
    static void Fall()
    {
        // The loop stops early once the capsule is no longer falling, whether caught or lost.
        for (int f = 0; f < 20 && powerUpFalling[0]; f++)
            Frames(1);
    }
    // Each player's slots are nine entries apart in effectIcons; the state says which effect the
    // slot holds, with 0 for none.
    static int Slot(int position) { return effectIcons[currPlayer * 9 + position].state; }
};

struct CatchCase {
    int kind;
    const char* name;
    int notify;
    int position, state;
};
// Opposite effects share a slot, using states 1 and 2: Fast and Slow Ball in slot 0, Super and
// Mini Pad in slot 3.
const CatchCase catches[] = {
    {PU_AUTO_PAD, "Auto Pad", NOTIFY_AUTO_PAD, 1, 1},
    {PU_FAST_BALL, "Fast Ball", NOTIFY_FAST_BALL, 0, 1},
    {PU_SLOW_BALL, "Slow Ball", NOTIFY_SLOW_BALL, 0, 2},
    {PU_SUPER_PAD, "Super Pad", NOTIFY_SUPER_PAD, 3, 1},
    {PU_MINI_PAD, "Mini Pad", NOTIFY_MINI_PAD, 3, 2},
    {PU_TWIN_PADS, "Twin Pads", NOTIFY_TWIN_PADS, 7, 1},
    {PU_TALTRIX, "Taltrix!", NOTIFY_TALTRIX, 8, 1},
    {PU_VEXA_SHOTS, "Vexa Shots", NOTIFY_VEXA_SHOTS, 5, 1},
    {PU_STICKY_PAD, "Sticky Pad", NOTIFY_STICKY_PAD, 2, 1},
};

TEST_F(PowerUps, EveryCapsuleCaughtArmsItsSlotWithItsName)
{
    for (const CatchCase& c : catches) {
        DropOnPad(c.kind);
        Fall();
        EXPECT_EQ(score[0], 50) << c.name;
        EXPECT_EQ(Slot(c.position), c.state) << c.name;
        ASSERT_NE(notifyText, nullptr);
        EXPECT_STREQ(notifyText, c.name);
        EXPECT_EQ(notifyAnim, c.notify) << c.name;
        EXPECT_GT(notifyTimer, 170);
        EXPECT_EQ(notifySprite.anim, c.notify);
        // The 200-wide banner is centred on the field.
        EXPECT_EQ(notifySprite.x, FIELD_WIDTH / 2 - 100);
        // Each case gets a fresh world, because the score must be exactly 50 every time.
        TearDown();
        SetUp();
    }
}

TEST_F(PowerUps, EachEffectShows)
{
    DropOnPad(PU_SUPER_PAD);
    Fall();
    int frames = 0;
    while (padWidth[0] < 104 && frames < 40) {
        Frames(1);
        frames++;
    }
    EXPECT_EQ(padWidth[0], 104);
    EXPECT_LE(frames, 16);
    // The target width is set for every pad, not only pad 0.
    EXPECT_EQ(padTargetWidth[3], 104) << "every pad grows";

    DropOnPad(PU_FAST_BALL);
    Fall();
    // Fast Ball adds 3.5 to the ball's base speed.
    EXPECT_DOUBLE_EQ(ballBaseSpeed[0], startSpeed[0] + 3.5);
    EXPECT_EQ(effectIcons[0].anim, PU_FAST_BALL);
    EXPECT_EQ(Slot(1), 0) << "the Auto Pad slot is left alone";

    DropOnPad(PU_VEXA_SHOTS);
    Fall();
    EXPECT_EQ(shootPadActive, 1);
    // Both side pieces of pad 0 start raising their guns.
    EXPECT_EQ(padPieces[0][0].anim, PIECE_LEFT_RAISE);
    EXPECT_EQ(padPieces[1][0].anim, PIECE_RIGHT_RAISE);
    EXPECT_EQ(Shoot(), 1) << "the first volley may leave at once";
}

TEST_F(PowerUps, TwinPadsComeInAndFollowPadZero)
{
    DropOnPad(PU_TWIN_PADS);
    Fall();
    ASSERT_TRUE(padActive[2] && padActive[3]);
    Frames(60);
    pads[0].prevX = pads[0].x;
    // Pad 0 jumps 40 pixels to the left, and ten frames let the twins catch up.
    pads[0].x -= 40;
    Frames(10);
    EXPECT_NEAR(pads[2].x + padWidth[2], pads[0].x, 2) << "pad 2 rides at pad 0's left end";
    EXPECT_NEAR(pads[3].x, pads[0].x + padWidth[0], 2) << "pad 3 at its right end";
    EXPECT_EQ(pads[2].y, PAD_TWIN_Y);
    shootPadActive = 1;
    // The guns are reloaded so that a volley can leave at once.
    shootCount = 10;
    int flying = 0;
    Shoot();
    for (const _ZQBullet& b : bullets)
        flying += b.active;
    EXPECT_EQ(flying, 6) << "two bullets for each of three pads";
}

TEST_F(PowerUps, TheStickyPadHoldsTheBall)
{
    DropOnPad(PU_STICKY_PAD);
    Fall();
    ASSERT_EQ(stickyOn, 1);
    // The ball falls straight down (270 degrees) onto pad 0 from 40 pixels above it.
    FlyBall(0, PAD_START_X + 30, PAD0_Y - 40, 270, 8);
    for (int f = 0; f < 10 && balls[0].state != BALL_HELD; f++)
        Frames(1);
    EXPECT_EQ(balls[0].state, BALL_HELD);
    EXPECT_EQ(ballStuck, 1);
}

TEST_F(PowerUps, EffectsRunOutAfter875FramesOfPlayOnly)
{
    DropOnPad(PU_MINI_PAD);
    Fall();
    // The ready message holds the game for its frames, then play goes on.
    const int before = effectTimer[3];
    gamePhase = GamePhase::Ready;
    // This runs one frame short of the end of the ready phase.
    Frames(READY_FRAMES - 1);
    ASSERT_EQ(gamePhase, GamePhase::Ready);
    EXPECT_EQ(effectTimer[3], before) << "timers stand still outside play";
    Frames(1);
    EXPECT_EQ(gamePhase, GamePhase::Play);
    Frames(500);
    DropOnPad(PU_SUPER_PAD);
    Fall();
    // Super Pad replaces Mini Pad in slot 3 rather than adding to it.
    EXPECT_EQ(Slot(3), 1);
    EXPECT_EQ(padTargetWidth[0], 104);
    const int caught = effectTimer[3];
    // The timer counts up from the value at the catch; starting from 3, it survives 871 more
    // frames and ends on the 872nd, at 875.
    Frames(875 - caught - 1);
    EXPECT_EQ(Slot(3), 1) << "a fresh timer after the second catch";
    Frames(1);
    // When the effect ends, the pads go back to normal width.
    EXPECT_EQ(Slot(3), 0);
    EXPECT_EQ(padTargetWidth[0], PAD_NORMAL_WIDTH);
}

TEST_F(PowerUps, ASecondAutoPadOnlyRestartsTheTimer)
{
    DropOnPad(PU_AUTO_PAD);
    Fall();
    ASSERT_EQ(padActive[1], 1);
    Frames(100);
    const int32_t phase = autoPadPhase, x = pads[1].x;
    DropOnPad(PU_AUTO_PAD);
    Fall();
    // The second catch restarts the timer near zero.
    EXPECT_LT(effectTimer[1], 20);
    EXPECT_EQ(autoPadPhase, phase);
    EXPECT_NEAR(pads[1].x, x, 30) << "pad 1 is not brought in anew";
    // A full 875 frames after the second catch, the effect ends.
    Frames(875);
    EXPECT_EQ(Slot(1), 0);
    EXPECT_EQ(autoPadPhase, -1) << "the Auto Pad shrinks away";
}

TEST_F(PowerUps, CapsulesAreOnlyCaughtInPlay)
{
    DropOnPad(PU_STICKY_PAD);
    gamePhase = GamePhase::Ready;
    // The capsule keeps falling during the ready phase but cannot be caught, and it is lost past
    // the bottom of the field.
    Frames(READY_FRAMES - 1);
    EXPECT_EQ(gamePhase, GamePhase::Ready);
    EXPECT_EQ(powerUpFalling[0], 0);
    EXPECT_GT(powerUpCapsules[0].y, FIELD_HEIGHT);
    EXPECT_EQ(stickyOn, 0);
    EXPECT_EQ(score[0], 0);
}

// The frame catches capsules after the balls moved and before the capsules fall.
TEST_F(PowerUps, ACapsuleLevelWithThePadsBottomIsCaughtBeforeItFallsOn)
{
    DropOnPad(PU_STICKY_PAD);
    // The capsule is exactly level with the bottom edge of pad 0.
    powerUpCapsules[0].y = pads[0].y + pads[0].height;
    Frames(1);
    EXPECT_EQ(stickyOn, 1);
    EXPECT_EQ(score[0], 50);
}

TEST_F(PowerUps, TheBannerHoldsItsMiddleFrameAndRestartsOnANewName)
{
    StartNotify("Multi-Ball", NOTIFY_MULTI_BALL);
    int ticks = 0, held = 0;
    while (notifyAnim != -1 && ticks < 200) {
        // Each call advances the banner by two ticks.
        frameTick = 2;
        PowerUpNotifyDraw();
        held += notifySprite.frame == NOTIFY_HOLD_FRAME;
        ticks++;
        if (ticks == 20) {
            EXPECT_EQ(notifySprite.frame, NOTIFY_HOLD_FRAME);
        }
    }
    EXPECT_EQ(held, 35) << "the tick that reached it and 34 more";
    // Ten calls bring the banner to its hold frame and the hold takes 34 more; then the banner
    // ends and notifyAnim goes to -1.
    EXPECT_EQ(ticks, 10 + 34);
    StartNotify("Extra Ball", NOTIFY_EXTRA_BALL);
    frameTick = 2;
    PowerUpNotifyDraw();
    PowerUpNotifyDraw();
    // A new name in the middle restarts the banner at frame 0 with its own animation and text.
    StartNotify("Spectral Nuke", NOTIFY_NUKE);
    EXPECT_EQ(notifySprite.frame, 0);
    EXPECT_EQ(notifySprite.anim, NOTIFY_NUKE);
    EXPECT_STREQ(notifyText, "Spectral Nuke");
    notifyHold = NOTIFY_HOLD_LAST;  // a lost ball cuts the hold short
    for (int k = 0; k < 7; k++)
        PowerUpNotifyDraw();
    // With the hold cut short, seven draws carry the banner past the hold frame without stopping.
    EXPECT_EQ(notifySprite.frame, NOTIFY_HOLD_FRAME + 1);
}

TEST_F(PowerUps, ASavedGameRebuildsTheRunningEffects)
{
    // The slot states are set directly, as a loaded game would leave them.
    effectIcons[9 + 3].state = 2;
    effectIcons[5].state = 1;
    effectIcons[0].state = 1;
    // SetPowerUps applies them without a catch, so no points are scored.
    SetPowerUps();
    EXPECT_EQ(padTargetWidth[0], PAD_MINI_WIDTH);
    EXPECT_EQ(effectIcons[9 + 3].anim, PU_MINI_PAD);
    EXPECT_EQ(shootPadActive, 1);
    EXPECT_EQ(padPieces[0][0].anim, PIECE_LEFT_RAISED);
    // Slot 0 in state 1 is Fast Ball, giving the start speed of 8 plus 3.5.
    EXPECT_DOUBLE_EQ(ballBaseSpeed[0], 8 + 3.5);
    EXPECT_EQ(score[0], 0);
}

}  // namespace
