/*
 * Exercises the input layer inside a HeadlessSession whose options say which controllers exist and
 * whose script plugs, unplugs and presses them at virtual times that I_WaitTicks moves on. The
 * calls follow one order: CheckInputs fills deviceAvailable, inputDevice picks each player's
 * device, DirectInputInit opens them, the Read functions return 1 only for an open device, and
 * DirectInputShutdown closes them. This state is global, so DevicesTest's TearDown shuts input
 * down and resets the options after each test. What reached the session's log is counted from
 * Finish.
 */
#include "input/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings.h"
#include "app/state.h"
#include "common/headless_session.h"
#include "platform/display_settings.h"
#include "platform/keys.h"

namespace {

I_Options Controllers(bool joystick, bool gamepad)
{
    I_Options opts;
    opts.joystickPresent = joystick;
    opts.gamepadPresent = gamepad;
    return opts;
}

// Moves the virtual clock so that the script's first events arrive.
void LetTimePass()
{
    I_WaitTicks(I_GetTicks(), 1);
}

TEST(CheckInputs, APlainGameControllerIsAGamepadButNotAJoystick)
{
    struct Case {
        bool joystick, gamepad;
        int joystickAvailable, gamepadAvailable;
    };
    // A controller that is not a plain game controller is found by both rules.
    const Case cases[] = {{false, false, 0, 0}, {false, true, 0, 1}, {true, false, 1, 1}, {true, true, 1, 1}};
    // A joystick makes index 2 and index 3 available, a lone gamepad only index 3. Indices 0 and 1
    // are available in every case.
    for (const Case& c : cases) {
        HeadlessSession session(Controllers(c.joystick, c.gamepad));
        ASSERT_TRUE(session.ok);
        CheckInputs();
        EXPECT_EQ(deviceAvailable[0], 1);
        EXPECT_EQ(deviceAvailable[1], 1);
        EXPECT_EQ(deviceAvailable[2], c.joystickAvailable) << c.joystick << c.gamepad;
        EXPECT_EQ(deviceAvailable[3], c.gamepadAvailable) << c.joystick << c.gamepad;
    }
}

TEST(CheckInputs, DevicesTheMachineLacksLoadAsTheKeyboard)
{
    struct Case {
        bool joystick, gamepad;
        const char* file;
        int player1, player2;
    };
    // The same saved file keeps both players' devices when a joystick, which also counts as a
    // gamepad, is there. When only a gamepad is there, it gives player 2 the keyboard.
    const Case cases[] = {
        {false, false, "3 2 0 2 50 0", DEVICE_KEYBOARD, DEVICE_MOUSE},
        {false, true, "4 3 1 1 100 100", DEVICE_GAMEPAD, DEVICE_KEYBOARD},
        {true, false, "4 3 1 1 100 100", DEVICE_GAMEPAD, DEVICE_JOYSTICK},
    };
    for (const Case& c : cases) {
        HeadlessSession session(Controllers(c.joystick, c.gamepad));
        ASSERT_TRUE(session.ok);
        session.WriteUser("vexa.cfg", c.file);
        // Availability is found before the options load, so a saved device the machine lacks can
        // fall back to the keyboard.
        ResetOptions();
        CheckInputs();
        LoadOptions();
        EXPECT_EQ(inputDevice[0], c.player1) << c.file;
        EXPECT_EQ(inputDevice[1], c.player2) << c.file;
    }
    // Keeps the loaded devices out of later tests.
    ResetOptions();
}

class DevicesTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        DirectInputShutdown();
        ResetOptions();
    }
    uint8_t keys[256] = {};
    DIMouseState mouse = {};
    DIJoyState joy = {};
};

TEST_F(DevicesTest, OnlyOpenDevicesCanBeRead)
{
    HeadlessSession session(Controllers(false, true));
    ASSERT_TRUE(session.ok);
    CheckInputs();
    // Nothing is open before DirectInputInit, so even the keyboard reads 0.
    EXPECT_EQ(ReadKeyboard(keys), 0);
    inputDevice[0] = DEVICE_KEYBOARD;
    inputDevice[1] = DEVICE_GAMEPAD;
    ASSERT_EQ(DirectInputInit(), 1);
    EXPECT_EQ(ReadKeyboard(keys), 1);
    // Only the chosen devices open. No player has the mouse, and player 1 holds the keyboard, so
    // controller 0 reads 0.
    EXPECT_EQ(ReadMouse(mouse), 0);
    EXPECT_EQ(ReadController(0, joy), 0);
    EXPECT_EQ(ReadController(1, joy), 1);
    DirectInputShutdown();
    EXPECT_EQ(ReadKeyboard(keys), 0);
    EXPECT_EQ(ReadController(1, joy), 0);
}

// A controller that is not there, or went away, is no failure: it reads as gone, and the one
// plugged in later is found at the next read. A player does not take the controller the
// other player holds, unless the two shared the only one there was.
TEST_F(DevicesTest, ControllersThatComeAndGoAreFoundAgain)
{
    struct Step {
        int ms;
        int player1, player2;  // what each player's read gives
    };
    struct Case {
        const char* what;
        bool joystick, gamepad;
        int device1, device2;
        const char* script;
        std::vector<Step> steps;
    };
    // Each step reads after a scripted time. In the first case, the gamepad plugged in at 10 reads
    // 1 for player 2 at 20, 0 at 40 and 1 again at 60, while player 1 on the mouse reads 0
    // throughout.
    const Case cases[] = {
        {"none at the start, plugged in later", false, false, DEVICE_MOUSE, DEVICE_GAMEPAD,
         "10 plug gamepad\n30 unplug gamepad\n50 plug gamepad\n", {{5, 0, 0}, {20, 0, 1}, {40, 0, 0}, {60, 0, 1}}},
        {"two controllers, one each: the other's is not taken", true, true, DEVICE_GAMEPAD, DEVICE_GAMEPAD,
         "10 unplug gamepad\n30 plug gamepad\n50 unplug joystick\n", {{5, 1, 1}, {20, 0, 1}, {40, 1, 1}, {60, 1, 0}}},
        {"one controller shared: both find it again", false, true, DEVICE_GAMEPAD, DEVICE_GAMEPAD,
         "10 unplug gamepad\n30 plug gamepad\n", {{5, 1, 1}, {20, 0, 0}, {40, 1, 1}}},
        {"a joystick is no plain game controller", false, true, DEVICE_JOYSTICK, DEVICE_KEYBOARD,
         "10 plug joystick\n", {{5, 0, 0}, {20, 1, 0}}},
    };
    for (const Case& c : cases) {
        HeadlessSession session(Controllers(c.joystick, c.gamepad), c.script);
        ASSERT_TRUE(session.ok);
        CheckInputs();
        inputDevice[0] = c.device1;
        inputDevice[1] = c.device2;
        ASSERT_EQ(DirectInputInit(), 1);
        for (const Step& step : c.steps) {
            // Waits from now up to step.ms. The unsigned difference wraps if that time has already
            // passed, so steps must run in rising order.
            I_WaitTicks(I_GetTicks(), uint32_t(step.ms) - I_GetTicks());
            EXPECT_EQ(ReadController(0, joy), step.player1) << c.what << " at " << step.ms;
            EXPECT_EQ(ReadController(1, joy), step.player2) << c.what << " at " << step.ms;
        }
        DirectInputShutdown();
        // No log line carries "box", since a controller that is gone is no failure.
        EXPECT_EQ(CountLines(session.Finish(), {"\"box\""}), 0) << c.what;
    }
}

// The options offer what is attached now: a controller plugged in is found when looked for
// again, and one pulled out is gone.
TEST_F(DevicesTest, AvailabilityFollowsWhatIsAttached)
{
    HeadlessSession session(Controllers(false, false), "10 plug joystick\n30 unplug joystick\n");
    ASSERT_TRUE(session.ok);
    CheckInputs();
    // Nothing has changed at time 0, so the recheck reports false. After 20 ticks the plug at 10
    // has arrived, so it reports true, and the joystick counts as a gamepad too.
    EXPECT_FALSE(RecheckInputs());
    EXPECT_EQ(deviceAvailable[DEVICE_JOYSTICK - 1], 0);
    I_WaitTicks(I_GetTicks(), 20);
    EXPECT_TRUE(RecheckInputs());
    EXPECT_EQ(deviceAvailable[DEVICE_JOYSTICK - 1], 1);
    EXPECT_EQ(deviceAvailable[DEVICE_GAMEPAD - 1], 1);
    // A recheck with no change since the last one is false again. After 20 more ticks the unplug
    // at 30 has happened.
    EXPECT_FALSE(RecheckInputs());
    I_WaitTicks(I_GetTicks(), 20);
    EXPECT_TRUE(RecheckInputs());
    EXPECT_EQ(deviceAvailable[DEVICE_JOYSTICK - 1], 0);
    EXPECT_EQ(deviceAvailable[DEVICE_GAMEPAD - 1], 0);
}

// Rumble reaches the player's own controller, gently, and only where the player wants it.
TEST_F(DevicesTest, RumbleShakesThePlayersControllerUnlessSwitchedOff)
{
    for (bool on : {true, false}) {
        HeadlessSession session(Controllers(true, true));
        ASSERT_TRUE(session.ok);
        displaySettings.rumble = on;
        CheckInputs();
        inputDevice[0] = DEVICE_KEYBOARD;
        inputDevice[1] = DEVICE_JOYSTICK;
        ASSERT_EQ(DirectInputInit(), 1);
        // Player 1 holds the keyboard, so only player 2's two rumbles reach the log, each kind
        // with its own strength and length. None reach it when rumble is off.
        RumbleController(0, RUMBLE_LOST_BALL);
        RumbleController(1, RUMBLE_LOST_BALL);
        RumbleController(1, RUMBLE_EXPLOSION);
        DirectInputShutdown();
        const auto log = session.Finish();
        EXPECT_EQ(CountLines(log, {"\"rumble\""}), on ? 2 : 0);
        EXPECT_EQ(CountLines(log, {"\"rumble\", \"controller\": 1, \"strength\": 0.40, \"ms\": 200"}), on ? 1 : 0);
        EXPECT_EQ(CountLines(log, {"\"rumble\", \"controller\": 1, \"strength\": 0.25, \"ms\": 120"}), on ? 1 : 0);
    }
    // Puts the rumble setting back for later tests.
    displaySettings = I_DisplaySettings{};
}

TEST_F(DevicesTest, ControllersReadInTheGamesRanges)
{
    // Fully left and fully down: the joystick's x spans -30..30, the gamepad's -3..3.
    HeadlessSession session(Controllers(true, true), "0 joy -1.0 1.0\n0 joybutton 0 down\n");
    ASSERT_TRUE(session.ok);
    CheckInputs();
    inputDevice[0] = DEVICE_JOYSTICK;
    inputDevice[1] = DEVICE_GAMEPAD;
    ASSERT_EQ(DirectInputInit(), 1);
    LetTimePass();
    ASSERT_EQ(ReadController(0, joy), 1);
    EXPECT_EQ(joy.lX, -30);
    // The scripted y of 1.0 reads as 3 on the joystick as well.
    EXPECT_EQ(joy.lY, 3);
    EXPECT_EQ(joy.rgbButtons[0], 0x80);
    ASSERT_EQ(ReadController(1, joy), 1);
    EXPECT_EQ(joy.lX, -3);
    EXPECT_EQ(joy.lY, 3);
}

TEST_F(DevicesTest, SyntheticInputLastsOneRead)
{
    HeadlessSession session(Controllers(true, false), "0 key ESCAPE down\n0 mouse 5 0\n");
    ASSERT_TRUE(session.ok);
    CheckInputs();
    inputDevice[0] = DEVICE_MOUSE;
    inputDevice[1] = DEVICE_JOYSTICK;
    ASSERT_EQ(DirectInputInit(), 1);
    LetTimePass();

    uint8_t held[256] = {};
    held[DIK_RIGHT] = 0x80;
    // Each synthetic state covers only the next read of its device.
    SetSyntheticInput(held);
    SetSyntheticInput(DIMouseState{-12, 0, 0, {0x80, 0, 0, 0}});
    SetSyntheticInput(DIJoyState{20, 0, {0x80}});

    // The autoplay's keys come on top of the real ones, so Escape still counts.
    ASSERT_EQ(ReadKeyboard(keys), 1);
    EXPECT_EQ(keys[DIK_RIGHT], 0x80);
    EXPECT_EQ(keys[DIK_ESCAPE], 0x80);
    // The mouse gives exactly -12 here and 0 on the next read, so the scripted motion of 5 shows
    // in neither.
    ASSERT_EQ(ReadMouse(mouse), 1);
    EXPECT_EQ(mouse.lX, -12);
    EXPECT_EQ(mouse.rgbButtons[0], 0x80);
    ASSERT_EQ(ReadController(1, joy), 1);
    EXPECT_EQ(joy.lX, 20);

    // On the second read the synthetic Right is gone, while Escape, held down by the script, still
    // reads down.
    ASSERT_EQ(ReadKeyboard(keys), 1);
    EXPECT_EQ(keys[DIK_RIGHT], 0);
    EXPECT_EQ(keys[DIK_ESCAPE], 0x80);
    ASSERT_EQ(ReadMouse(mouse), 1);
    EXPECT_EQ(mouse.lX, 0);
    ASSERT_EQ(ReadController(1, joy), 1);
    EXPECT_EQ(joy.lX, 0);
}

}  // namespace
